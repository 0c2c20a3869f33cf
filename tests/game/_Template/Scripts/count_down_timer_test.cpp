/*
 * Checks the countdown on its own with a bare label, then inside a full level. The first fixture
 * has no level flow, so expiry there ends in an error line, while the second plays a timed level
 * and counts allocations over its frames.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "LevelFlowTest.h"
#include "engine/ui/Text.h"

namespace levels_test {
namespace {

class CountDownTimerTest : public testing_support::WorldTest {
  protected:
    CountDownTimerTest() {
        engine::GameObject* object = engine::GameObject::Create("Countdown");
        timer = object->AddComponent<CountDownTimer>();
        label =
            engine::GameObject::Create("Time", object->transform())->AddComponent<engine::Text>();
        timer->timeText = label;
    }
    CountDownTimer* timer = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(CountDownTimerTest, ShowsMinutesAndSecondsRoundedUpAndNeverBelowZero) {
    struct Case {
        float left;  ///< s
        const char* shown;
    };
    // 89.98 s counts as 90 s and shows 01:30. Exactly zero still shows 00:01, while the negative
    // inputs show 00:00. Minutes run on past an hour, so 5999.98 s gives 100:00.
    for (const Case c :
         {Case{89.98f, "01:30"}, Case{59.5f, "01:00"}, Case{0.4f, "00:01"}, Case{0.0f, "00:01"},
          Case{-0.3f, "00:00"}, Case{-75.0f, "00:00"}, Case{5999.98f, "100:00"}}) {
        timer->DisplayTime(c.left);
        EXPECT_EQ(label->text(), c.shown) << c.left;
    }
}

TEST_F(CountDownTimerTest, TicksOnlyWhileRunningAndWakesAsTheInstance) {
    EXPECT_EQ(CountDownTimer::Instance(), timer);
    timer->timeRemaining = 90.0f;
    world.RunFrames(3);
    EXPECT_EQ(timer->timeRemaining, 90.0f);
    timer->timerIsRunning = true;
    world.Frame();
    EXPECT_LT(timer->timeRemaining, 90.0f);
    // One frame takes far less than a second off 90, so the rounded-up label has not moved yet.
    EXPECT_EQ(label->text(), "01:30");
}

TEST_F(CountDownTimerTest, ExpiryWithoutALevelFlowIsAnErrorLineAndStops) {
    timer->timerIsRunning = true;
    timer->timeRemaining = 0.01f;
    world.RunFrames(3);
    EXPECT_FALSE(timer->timerIsRunning);
    EXPECT_EQ(timer->timeRemaining, 0.0f);
    EXPECT_TRUE(log.Contains("Time has run out!"));
    EXPECT_TRUE(LogHas(log, engine::LogLevel::Error, "no GamePlayManager"));
}

}  // namespace
}  // namespace levels_test

namespace levels_test {
namespace {

class CountdownFrameTest : public LevelFlowTest {};

TEST_F(CountdownFrameTest, ATimedLevelsFramesAllocateNothing) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    Play({.ads = false, .level = 3});
    // The first frames may still allocate while things settle, so they run before the counter is
    // read.
    world.RunFrames(10);
    const long before = testing_support::AllocationCount();
    world.RunFrames(120);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
    // 250 s less 2.2 s leaves 247.8 s, shown as 248 s, which is 4 minutes and 8 seconds.
    EXPECT_EQ(scene.timer->timeText->text(), "04:08") << "2.2 s into a 250 s countdown";
}

}  // namespace
}  // namespace levels_test
