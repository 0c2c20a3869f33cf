#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "StoreWorldTest.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/data/Preferences.h"
#include "engine/services/ServicesSystem.h"

namespace ads_test {

/// Counts the calls it receives and remembers the game time of the last one.
class Receiver : public engine::Behaviour {
  public:
    int calls = 0;
    float lastTime = -1.0f;  ///< s of game time
    bool overlayUpAtCall = false;
    engine::Ref<engine::GameObject> overlay;  ///< watched at each call, when set

    void Call() {
        ++calls;
        lastTime = engine::Time::time();
        overlayUpAtCall = overlay && overlay->activeSelf();
    }
};

/// A fresh world, a fresh preferences store, a pinned local clock and a service script that
/// tests edit before they start anything; the remote switches come back on.
class AdsWorldTest : public testing_support::StoreWorldTest {
  protected:
    static constexpr const char* kAdsKey = "ads_on";
    static constexpr const char* kLeftKey = "left_on";
    static constexpr const char* kRightKey = "right_on";

    void SetUp() override {
        StoreWorldTest::SetUp();
        engine::Clock::SetNowForTests(engine::DateTime(2024, 5, 1, 12, 0, 0));
        script.remoteConfig.values = {{kAdsKey, true}, {kLeftKey, true}, {kRightKey, true}};
    }
    void TearDown() override {
        engine::Debug::SetLogEnabled(true);
        engine::Clock::SetNowForTests(std::nullopt);
        StoreWorldTest::TearDown();
    }

    engine::ServicesSystem& services() {
        return engine::World::Current()->System<engine::ServicesSystem>();
    }
    Receiver* NewReceiver(const char* name = "Receiver") {
        return engine::GameObject::Create(name)->AddComponent<Receiver>();
    }

    /// Exact lines at any level.
    int Count(std::string_view line) const {
        const auto lines = log.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const auto& l) { return l.text == line; }));
    }
    /// The format of the full-screen content on screen, or "" when none.
    std::string OnScreen() {
        const auto* content = services().fullScreenContent();
        return content ? content->format : std::string();
    }
    /// Frames until `format` is on screen, at most `seconds` of unscaled time.
    bool RunUntilOnScreen(std::string_view format, float seconds = 3.0f) {
        const float end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end) {
            if (OnScreen() == format) return true;
            world.Frame();
        }
        return OnScreen() == format;
    }
    /// Frames until nothing is on screen, at most `seconds` of unscaled time. Content that was
    /// asked for but has not opened yet does not count: wait for it with RunUntilOnScreen.
    bool RunUntilScreenFree(float seconds = 5.0f) {
        const float end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end && !OnScreen().empty()) world.Frame();
        return OnScreen().empty();
    }

    engine::ServiceScript script;  ///< edited by a test before it starts anything
};

}  // namespace ads_test
