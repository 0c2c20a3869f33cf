/*
 * Drives a World through RunHeadless and checks how many frames ran, which is also its return
 * value, and who was told about a quit. MessageRecorder components count the quit messages, and
 * QuitInFrame asks for a quit from inside a chosen frame. The run ends at the frame limit or at a
 * quit, whichever comes first, and it works on the current world only.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "PlatformTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/platform/HeadlessHost.h"

using namespace engine;
using platform_test::MessageRecorder;
using platform_test::PlatformTest;

namespace {

/// Quits from its Update in the given frame.
class QuitInFrame : public MessageRecorder {
  public:
    int quitFrame = 0;
    void Update() override {
        if (Time::frameCount() == quitFrame) Application::Quit();
    }
};

class HeadlessHostTest : public PlatformTest {
  protected:
    // Initialised after the PlatformTest base, so the object is created in the fixture's world,
    // not in one that a test makes later.
    MessageRecorder* recorder = GameObject::Create("recorder")->AddComponent<MessageRecorder>();
};

TEST_F(HeadlessHostTest, RunsTheFramesAskedForWithTheFixedDeltaThenQuits) {
    EXPECT_EQ(RunHeadless(world, 5), 5);
    EXPECT_EQ(Time::frameCount(), 5);
    EXPECT_NEAR(Time::unscaledTime(), 5 * world.options().frameDelta, 1e-6);
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_EQ(recorder->quits, 1);
}

TEST_F(HeadlessHostTest, StopsAfterTheFrameThatQuit) {
    // With a limit of 10 and with no limit at all, the quit in frame 3 has to end the run.
    for (std::optional<long> limit : {std::optional<long>(10), std::optional<long>()}) {
        // Becomes the current world for one pass while the fixture's world stays alive underneath.
        World run;
        auto* q = GameObject::Create("quitter")->AddComponent<QuitInFrame>();
        q->quitFrame = 3;
        EXPECT_EQ(RunHeadless(run, limit), 3);
        EXPECT_EQ(Time::frameCount(), 3);
        EXPECT_EQ(q->quits, 1);  // the end of the run sends no second quit
    }
    EXPECT_EQ(recorder->quits, 0);  // a quit belongs to the world that ran
}

TEST_F(HeadlessHostTest, AQuitBeforeTheRunRunsNoFrame) {
    Application::Quit();
    EXPECT_EQ(RunHeadless(world, 10), 0);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_EQ(recorder->quits, 1);
}

TEST_F(HeadlessHostTest, LogsOpenedAddressesWhateverWasInstalledBefore) {
    int handled = 0;
    Application::SetUrlHandler([&](const std::string&) { ++handled; });
    RunHeadless(world, 1);
    Application::OpenURL("https://example.com/");
    EXPECT_EQ(handled, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Application.OpenURL: https://example.com/"));
}

TEST_F(HeadlessHostTest, RefusesAWorldThatIsNotCurrent) {
    // The newer world takes over as the current one, so the fixture's world is refused before its
    // first frame.
    auto newer = std::make_unique<World>();
    EXPECT_EQ(RunHeadless(world, 3), 0);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "RunHeadless needs the current world; nothing was run"));
    EXPECT_EQ(Time::frameCount(), 0);
}

}  // namespace
