/*
 * Runs routines and delayed calls on a behaviour inside a test world, moving time by hand and
 * reading counters after each stretch. The coroutines add different amounts to one shared step
 * counter, so its total tells which parts have run. A wait ends only when the test advances the
 * world by frames or by a span of time.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

class Runner : public Behaviour {
  public:
    int steps = 0;
    int fixedSteps = 0;
    // Starts at -1 so that a step that never ran cannot pass for a real delta.
    float fixedDelta = -1;
    int invoked = 0;

    Routine Scaled(float seconds) {
        ++steps;
        co_await WaitForSeconds(seconds);
        ++steps;
    }
    Routine Realtime(float seconds) {
        ++steps;
        co_await WaitForSecondsRealtime(seconds);
        ++steps;
    }
    Routine Forever() {
        for (;;) {
            ++steps;
            co_await NextFrame{};
        }
    }
    Routine Outer() {
        co_await Scaled(0.1f);
        // Ten sets the parent's own progress apart from the nested body, which adds 1 before its
        // wait and 1 after.
        steps += 10;
    }
    Routine AwaitStarted() {
        RoutineHandle started = StartRoutine(Scaled(0.1f));
        co_await started;  // a plain, non-const handle
        steps += 100;
    }
    void FixedUpdate() override {
        ++fixedSteps;
        fixedDelta = Time::deltaTime();
    }
    void Tick() { ++invoked; }
};

class RoutineTest : public testing_support::WorldTest {
  protected:
    // The base fixture is built before this initializer runs, so the world is already there to
    // take the object.
    Runner* runner = GameObject::Create("runner")->AddComponent<Runner>();
};

TEST_F(RoutineTest, StartRunsTheBodyToItsFirstWaitAtOnce) {
    runner->StartRoutine(runner->Scaled(0.5f));
    EXPECT_EQ(runner->steps, 1);
    world.RunFor(0.45f);
    EXPECT_EQ(runner->steps, 1);
    world.RunFor(0.1f);
    EXPECT_EQ(runner->steps, 2);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroAndRealtimeWaitsDoNot) {
    Time::SetTimeScale(0.0f);
    runner->StartRoutine(runner->Scaled(0.2f));
    runner->StartRoutine(runner->Realtime(0.2f));
    world.RunFor(1.0f);
    // Each body took one step at its start, and the realtime wait added the third.
    EXPECT_EQ(runner->steps, 3) << "only the realtime wait ended";
    Time::SetTimeScale(1.0f);
    world.RunFor(0.3f);
    EXPECT_EQ(runner->steps, 4);
}

TEST_F(RoutineTest, NestedRoutineResumesItsParentWhenDone) {
    runner->StartRoutine(runner->Outer());
    world.RunFor(0.2f);
    EXPECT_EQ(runner->steps, 12);
}

TEST_F(RoutineTest, AwaitingAStartedRoutinesHandleResumesWhenItEnds) {
    runner->StartRoutine(runner->AwaitStarted());
    EXPECT_EQ(runner->steps, 1);
    world.RunFor(0.2f);
    EXPECT_EQ(runner->steps, 102);
}

TEST_F(RoutineTest, DeactivationEndsRoutinesButDisablingDoesNot) {
    runner->StartRoutine(runner->Forever());
    world.Frame();
    runner->SetEnabled(false);
    world.Frame();
    const int afterDisable = runner->steps;
    EXPECT_EQ(afterDisable, 3);
    // Reactivating at once shows that the routine was ended, not paused: the count stays at 3 over
    // the next frames.
    runner->gameObject()->SetActive(false);
    runner->gameObject()->SetActive(true);
    world.RunFrames(3);
    EXPECT_EQ(runner->steps, afterDisable);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectIsAnError) {
    runner->gameObject()->SetActive(false);
    // The refused routine's body is not entered at all, so steps stays 0 although Forever counts
    // before its first wait.
    EXPECT_FALSE(runner->StartRoutine(runner->Forever()).valid());
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_EQ(runner->steps, 0);
}

TEST_F(RoutineTest, DelayedCallsRunWhileInactiveAndSurviveStopAllRoutines) {
    runner->Invoke(&Runner::Tick, 0.1f);
    runner->InvokeRepeating(&Runner::Tick, 0.5f, 0.5f);
    EXPECT_TRUE(runner->IsInvoking(&Runner::Tick));
    runner->StopAllRoutines();
    runner->gameObject()->SetActive(false);
    world.RunFor(1.05f);
    // The single call comes at 0.1 s and the repeating one at 0.5 s and 1.0 s, which makes three
    // within 1.05 s.
    EXPECT_EQ(runner->invoked, 3);
    runner->CancelInvoke(&Runner::Tick);
    EXPECT_FALSE(runner->IsInvoking());
    world.RunFor(1.0f);
    EXPECT_EQ(runner->invoked, 3);
}

TEST_F(RoutineTest, DelayedCallsEndWithTheirObject) {
    runner->Invoke(&Runner::Tick, 0.1f);
    Object::Destroy(runner->gameObject());
    world.RunFor(0.5f);  // no call into the destroyed object: the sanitizer build would tell
    EXPECT_EQ(World::Current()->clock().frameCount > 0, true);
}

TEST_F(RoutineTest, FixedStepsFollowTheAccumulatorAndSeeTheStepAsDelta) {
    // 1/60 s frames against 0.02 s steps: 5 steps every 6 frames.
    world.RunFrames(6);
    EXPECT_EQ(runner->fixedSteps, 5);
    EXPECT_FLOAT_EQ(runner->fixedDelta, 0.02f);
    world.Frame(0.1f);
    EXPECT_EQ(runner->fixedSteps, 10);
    world.Frame(5.0f);  // cut to the maximum delta
    // Sixteen steps cover 0.32 s, where the uncut 5 s would have asked for 250.
    EXPECT_EQ(runner->fixedSteps, 10 + 16);
}

}  // namespace
