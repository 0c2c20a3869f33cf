/*
 * Gives the platform tests a behaviour that records application messages in order of arrival, and
 * a fixture that saves the application settings when it is built and writes them back in TearDown,
 * so that one test's changes do not reach the next.
 */
#pragma once
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"
#include "engine/platform/Application.h"

namespace platform_test {

/// Counts the application messages one behaviour receives.
class MessageRecorder : public engine::Behaviour {
  public:
    std::vector<bool> pauses, focuses;
    int quits = 0;
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    void OnApplicationFocus(bool focused) override { focuses.push_back(focused); }
    void OnApplicationQuit() override { ++quits; }
};

/// A fresh world and log capture; the process-wide application settings a test changes are
/// put back afterwards.
class PlatformTest : public testing_support::WorldTest {
  protected:
    void TearDown() override {
        // Cleared rather than restored, so that no handler capturing a finished test is left
        // behind.
        engine::Application::SetUrlHandler(nullptr);
        engine::Application::SetInternetReachability(reachability_);
        engine::Application::SetPlatform(platform_);
        engine::Application::SetIdentifier(identifier_);
        engine::Application::SetVersion(version_);
        engine::Application::SetTargetFrameRate(frameRate_);
    }

  private:
    // These initialisers run while the fixture is constructed, before SetUp and the test body, so
    // they hold the values from before any change.
    engine::NetworkReachability reachability_ = engine::Application::internetReachability();
    engine::RuntimePlatform platform_ = engine::Application::platform();
    std::string identifier_ = engine::Application::identifier();
    std::string version_ = engine::Application::version();
    int frameRate_ = engine::Application::targetFrameRate();
};

}  // namespace platform_test
