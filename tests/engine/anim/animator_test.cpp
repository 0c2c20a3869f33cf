/*
 * Steps animators through simulated time and checks the hinge's pose, the event calls, the current
 * state and the logged errors. SetUp builds three clips and one controller and attaches them to a
 * door whose Receiver records each handler call. Tests then add states, parameters or transitions
 * to that same controller after the animator has it, so they also cover changes made late. Time
 * moves through the world's Frame and RunFor, except in the allocation test, which calls Advance
 * directly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "AllocationCounter.h"
#include "TestWorld.h"
#include "engine/anim/Animator.h"

using namespace engine;

namespace {

/// A door on a hinge child: "Open" turns the hinge to 90° over a second and calls OnOpened at
/// half way; "Close" turns it back; "Idle" loops with a step event at its start.
class AnimatorTest : public testing_support::WorldTest {
  protected:
    // Records calls in order. The two pointers let a test change an animator from inside its own
    // event, while the events are still being handed out.
    struct Receiver : Behaviour {
        std::vector<std::string> calls;
        Animator* playOnEvent = nullptr;
        Animator* disableOnEvent = nullptr;
        void OnOpened() {
            calls.push_back("OnOpened");
            if (playOnEvent) playOnEvent->Play("Close");
            if (disableOnEvent) disableOnEvent->SetEnabled(false);
        }
        void OnClosed() { calls.push_back("OnClosed"); }
        // The float is cut to an int for the record, so a parameter of 3 reads "Step 3".
        void Step(float speed) { calls.push_back("Step " + std::to_string(int(speed))); }
    };

    void SetUp() override {
        auto open = AnimationClip::Create("DoorOpen", 1.0f);
        open->SetCurve("Hinge", AnimatedProperty::LocalEulerAnglesY,
                       AnimationCurve::Linear(0, 0, 1, 90));
        open->AddEvent({0.5f, "OnOpened"});
        open->AddEvent({0.8f, "Late"});
        auto close = AnimationClip::Create("DoorClose", 1.0f);
        close->SetCurve("Hinge", AnimatedProperty::LocalEulerAnglesY,
                        AnimationCurve::Linear(0, 90, 1, 0));
        close->AddEvent({1.0f, "OnClosed"});
        auto idle = AnimationClip::Create("Idle", 0.5f, true);
        AnimationEvent step{0.0f, "Step"};
        step.floatParameter = 3;
        idle->AddEvent(step);

        controller = std::make_shared<AnimatorController>();
        controller->name = "Door";
        // Added first, and no default state is named anywhere; the tests count on Idle being the
        // one entered at the start.
        controller->AddState("Idle", idle);
        controller->AddState("Open", open);
        controller->AddState("Close", close);
        controller->AddParameter("Walk", AnimatorControllerParameterType::Trigger);
        controller->AddParameter("Speed", AnimatorControllerParameterType::Float);

        GameObject* door = GameObject::Create("BusDoor");
        hinge = GameObject::Create("Hinge", door->transform())->transform();
        // A tilt about z that no curve touches, so a test can see that animating y leaves the
        // other axes alone.
        hinge->SetLocalEulerAngles({0, 0, 10});
        receiver = door->AddComponent<Receiver>();
        animator = door->AddComponent<Animator>();
        animator->AddEventHandler("OnOpened", receiver, &Receiver::OnOpened);
        animator->AddEventHandler("OnClosed", receiver, &Receiver::OnClosed);
        // "Late" shares OnClosed, so if it fires when it should not, it shows up as one "OnClosed"
        // too many.
        animator->AddEventHandler("Late", receiver, &Receiver::OnClosed);
        animator->AddEventHandler("Step", receiver, &Receiver::Step);
        animator->SetController(controller);
    }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(receiver->calls.begin(), receiver->calls.end(), call));
    }

    // Shared with the animator, so states and transitions added by a test reach a controller
    // already in use.
    std::shared_ptr<AnimatorController> controller;
    Transform* hinge = nullptr;
    Receiver* receiver = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, PlayRestartsAStateAndFiresItsEventsOnce) {
    animator->Play("Open");
    world.RunFor(0.6f);
    EXPECT_EQ(Count("OnOpened"), 1);
    // The curve turns 90° in one second, so 0.6 s gives 54°. The tolerance of 1° leaves room for
    // frame steps.
    EXPECT_NEAR(hinge->localEulerAngles().y, 54.0f, 1.0f);
    EXPECT_NEAR(hinge->localEulerAngles().z, 10.0f, 1e-3f);  // axes no curve drives stay
    // Runs to about 1.6 s, past the end of the clip: the hinge holds at 90° while normalizedTime
    // goes on above 1.
    world.RunFor(1.0f);
    EXPECT_EQ(Count("OnOpened"), 1);
    EXPECT_NEAR(hinge->localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);

    animator->Play("Open");  // already playing: starts over
    // Read with no frame in between, so Play has to switch and rewind at once, not at the next
    // update.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
    world.Frame();
    EXPECT_LT(hinge->localEulerAngles().y, 5.0f);
    world.RunFor(0.6f);
    EXPECT_EQ(Count("OnOpened"), 2);
}

TEST_F(AnimatorTest, StartEventsFireOnEntryAndOncePerLoop) {
    world.Frame();  // the default state, Idle, starts
    EXPECT_EQ(Count("Step 3"), 1);
    world.RunFor(1.0f);  // two more rounds of half a second
    // One call on entry, then one at each loop start, after 0.5 s and 1.0 s, makes three.
    EXPECT_EQ(Count("Step 3"), 3);
}

TEST_F(AnimatorTest, AnEventAtTheEndFiresWhenTheEndIsReached) {
    animator->Play("Close");
    world.RunFor(0.95f);
    EXPECT_EQ(Count("OnClosed"), 0);
    world.RunFor(0.1f);
    EXPECT_EQ(Count("OnClosed"), 1);
    // The clip does not loop, so a further second past its end must not fire the event again.
    world.RunFor(1.0f);
    EXPECT_EQ(Count("OnClosed"), 1);
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateStopsTheOldOnesEvents) {
    // OnOpened, at 0.5 s, plays Close from within the event. Close then ends near 1.5 s, well
    // inside the 2 s run.
    receiver->playOnEvent = animator;
    animator->Play("Open");
    world.RunFor(2.0f);
    EXPECT_EQ(Count("OnOpened"), 1);
    EXPECT_EQ(Count("OnClosed"), 1);  // Close's end event; Open's "Late" never came
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Close"));
}

TEST_F(AnimatorTest, AnAnimatorDisabledByItsOwnEventHoldsNoOtherAnimatorBack) {
    // Builds another door on the same controller, already opening, and returns its hinge. Its own
    // hinge child lets the shared clips find their path.
    auto openingDoor = [&](const char* name) {
        GameObject* door = GameObject::Create(name);
        Transform* doorHinge = GameObject::Create("Hinge", door->transform())->transform();
        auto* doorAnimator = door->AddComponent<Animator>();
        doorAnimator->SetController(controller);
        doorAnimator->Play("Open");
        return doorHinge;
    };
    receiver->disableOnEvent = animator;
    animator->Play("Open");
    Transform* next = openingDoor("NextDoor");  // walked right after the one that leaves
    Transform* later = openingDoor("LaterDoor");
    world.RunFor(0.75f);
    ASSERT_FALSE(animator->enabled());
    // At 0.75 s the hinge should be near 67°. More than 45° proves that it kept turning after the
    // first animator dropped out at 0.5 s.
    EXPECT_GT(later->localEulerAngles().y, 45.0f);
    // Had the removal made the next animator miss an update, its hinge would lag behind the later
    // one by that frame's turn.
    EXPECT_NEAR(next->localEulerAngles().y, later->localEulerAngles().y, 1e-3f);
}

TEST_F(AnimatorTest, AnAnimatorDestroyedByItsOwnEventRunsNoFurtherHandlers) {
    // Destroys the object whose animator is calling it, in the middle of the event.
    struct Demolisher : Behaviour {
        GameObject* target = nullptr;
        void Demolish() { Object::DestroyImmediate(target); }
    };
    GameObject* crew = GameObject::Create("Crew");
    auto* demolisher = crew->AddComponent<Demolisher>();
    demolisher->target = animator->gameObject();
    // The watcher sits on the crew's object, which survives, so its record can still be read after
    // the door is gone.
    auto* watcher = crew->AddComponent<Receiver>();
    animator->AddEventHandler("OnOpened", demolisher, &Demolisher::Demolish);
    // Registered after the demolisher, so an empty record shows that the remaining handlers were
    // dropped.
    animator->AddEventHandler("OnOpened", watcher, &Receiver::OnOpened);

    animator->Play("Open");
    world.RunFor(1.0f);
    // From here on the fixture's animator, receiver and hinge point to destroyed objects and must
    // not be used.
    EXPECT_EQ(GameObject::Find("BusDoor"), nullptr);
    EXPECT_TRUE(watcher->calls.empty());
}

TEST_F(AnimatorTest, UnknownStatesAndReceiversAreReported) {
    animator->Play("Fly");
    EXPECT_TRUE(log.Contains("Animator BusDoor (Animator): state \"Fly\" could not be found"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // Removes only the component. Its handlers were registered in SetUp, so the event still fires
    // and finds nobody to call.
    Object::DestroyImmediate(receiver);
    animator->Play("Open");
    world.RunFor(0.6f);
    EXPECT_TRUE(log.Contains("AnimationEvent 'OnOpened' on BusDoor (Animator) has no receiver"));
}

TEST_F(AnimatorTest, TriggersDriveTransitionsAndAreConsumed) {
    AnimatorStateTransition toOpen;
    toOpen.from = "Idle";
    toOpen.to = "Open";
    toOpen.conditions = {{AnimatorConditionMode::If, "Walk", 0}};
    controller->AddTransition(toOpen);
    AnimatorStateTransition back;
    back.from = "Open";
    back.to = "Idle";
    // Leaving Open takes both the end of the clip and a Speed below 0.5.
    back.hasExitTime = true;
    back.exitTime = 1.0f;
    back.conditions = {{AnimatorConditionMode::Less, "Speed", 0.5f}};
    controller->AddTransition(back);

    world.Frame();
    animator->SetTrigger("Walk");
    world.Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
    // Speed starts at 0, which would satisfy the way back. At 2 it holds Open even though the 1.2
    // s run passes the exit time.
    animator->SetFloat("Speed", 2.0f);
    world.RunFor(1.2f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
    animator->SetFloat("Speed", 0.0f);
    // The exit time has already gone by, so the condition alone now decides, and one frame is
    // enough.
    world.Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // A trigger still set would send Idle straight back to Open within this time.
    world.RunFor(0.5f);  // the trigger was used up
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
}

TEST_F(AnimatorTest, AParameterAddedAfterTheControllerIsSetCanBeSetAndDrivesTransitions) {
    AnimatorControllerParameter brake{"Brake", AnimatorControllerParameterType::Bool};
    brake.defaultBool = false;
    // The animator received the controller in SetUp, so it has to pick up this parameter and the
    // transition below afterwards.
    controller->AddParameter(brake);
    AnimatorStateTransition toClose;
    toClose.from = "Idle";
    toClose.to = "Close";
    toClose.conditions = {{AnimatorConditionMode::If, "Brake", 0}};
    controller->AddTransition(toClose);

    world.Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    animator->SetBool("Brake", true);
    EXPECT_TRUE(animator->GetBool("Brake"));
    world.Frame();
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Close"));
    // Setting an unknown parameter logs an error, so none here means that "Brake" was found.
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(AnimatorTest, AdvancingAStateWithTransitionsAllocatesNothing) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    auto swing = AnimationClip::Create("DoorSwing", 1.0f, true);
    swing->SetCurve("Hinge", AnimatedProperty::LocalEulerAnglesY,
                    AnimationCurve::Linear(0, 0, 1, 90));
    controller->AddState("DoorSwingingInTheWind", swing);  // a name past any short-string buffer
    AnimatorStateTransition stop;
    stop.from = "DoorSwingingInTheWind";
    stop.to = "Idle";
    // Speed stays at 0, so this condition is there to be checked on each advance but never sends
    // the state to Idle.
    stop.conditions = {{AnimatorConditionMode::Greater, "Speed", 5.0f}};
    controller->AddTransition(stop);
    animator->Play("DoorSwingingInTheWind");
    animator->Advance(0.01f, 0.01f);  // takes in the controller's changes

    const long before = testing_support::AllocationCount();
    // Fifty steps of 0.01 s add half a second, so the one-second clip does not reach its loop
    // point while allocations are counted.
    for (int i = 0; i < 50; ++i) animator->Advance(0.01f, 0.01f);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("DoorSwingingInTheWind"));
}

TEST_F(AnimatorTest, ParametersCheckNameAndType) {
    animator->SetFloat("Speed", 1.5f);
    EXPECT_EQ(animator->GetFloat("Speed"), 1.5f);
    // "Speed" exists but is a float, so this is the first of the two errors; the missing name
    // below is the second.
    animator->SetBool("Speed", true);
    animator->SetInteger("Missing", 3);
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains("Animator BusDoor (Animator): parameter 'Missing' does not exist"));
}

TEST_F(AnimatorTest, DisablingResetsUnlessTheStateIsKept) {
    animator->Play("Open");
    animator->SetFloat("Speed", 4.0f);
    animator->SetEnabled(false);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Idle"));
    // Not only the state goes back to the start: the 4 set above is replaced by the parameter's
    // default.
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Open");
    // Switches off the whole object this time, so keeping the state is checked for that way of
    // disabling too.
    animator->gameObject()->SetActive(false);
    animator->gameObject()->SetActive(true);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName("Open"));
}

TEST_F(AnimatorTest, NothingAdvancesWhileDisabledOrFrozen) {
    // Without this, disabling would return the animator to Idle, and OnOpened could never fire at
    // the end of the test.
    animator->keepAnimatorStateOnDisable = true;
    animator->Play("Open");
    animator->SetEnabled(false);
    world.RunFor(1.0f);
    EXPECT_EQ(Count("OnOpened"), 0);
    animator->SetEnabled(true);
    animator->speed = 0.0f;
    world.RunFor(1.0f);
    EXPECT_EQ(Count("OnOpened"), 0);
    animator->speed = 1.0f;
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    // Open has not moved so far, so 0.6 s carries it from the start past the event at 0.5 s.
    world.RunFor(0.6f);
    EXPECT_EQ(Count("OnOpened"), 1);
}

TEST_F(AnimatorTest, CurvesDrivePositionScaleAndActivation) {
    auto clip = AnimationClip::Create("Slide", 1.0f);
    clip->SetCurve("", AnimatedProperty::LocalPositionY, AnimationCurve::Linear(0, 0, 1, 2));
    clip->SetCurve("Hinge", AnimatedProperty::LocalScaleX, AnimationCurve::Linear(0, 1, 1, 3));
    // Activation follows a falling line: at 0.25 s its value is 0.75 and the hinge is still
    // active, and at the end it is 0 and the hinge is off.
    clip->SetCurve("Hinge", AnimatedProperty::Active, AnimationCurve::Linear(0, 1, 1, 0));
    controller->AddState("Slide", clip);
    animator->transform()->SetLocalPosition({5, 0, 0});
    animator->Play("Slide");
    world.RunFor(0.25f);
    EXPECT_NEAR(animator->transform()->localPosition().y, 0.5f, 0.02f);
    EXPECT_EQ(animator->transform()->localPosition().x, 5.0f);
    // A quarter of the way from 1 to 3 is 1.5.
    EXPECT_NEAR(hinge->localScale().x, 1.5f, 0.04f);
    EXPECT_TRUE(hinge->gameObject()->activeSelf());
    world.RunFor(1.0f);
    EXPECT_FALSE(hinge->gameObject()->activeSelf());
    EXPECT_NEAR(animator->transform()->localPosition().y, 2.0f, 1e-4f);
}

TEST_F(AnimatorTest, MissingPathsAreReportedOnce) {
    auto clip = AnimationClip::Create("Wave", 1.0f);
    // The door has a single child, "Hinge", so this path leads nowhere.
    clip->SetCurve("Arm/Hand", AnimatedProperty::LocalPositionX,
                   AnimationCurve::Linear(0, 0, 1, 1));
    controller->AddState("Wave", clip);
    animator->Play("Wave");
    world.RunFor(0.5f);
    // The clip plays over many frames in half a second, yet the missing path may be logged only
    // once.
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains(
        "Animator BusDoor (Animator): clip Wave animates a missing object 'Arm/Hand'"));
}

}  // namespace
