/*
 * Steps the physics system by hand in 0.02 s steps and checks where a jointed body ends up,
 * comparing it with where free fall or a free swing would have taken it. Most cases start from the
 * same pair, a kinematic anchor with a 10 kg body 2 m below it, add a joint on the lower body,
 * lock its axes and then loosen, break or spoil one thing. The joint's fields are plain values
 * written between steps, so a change shows only after the next step. Error reports are counted
 * through the fixture's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "PhysicsScene.h"
#include "engine/core/Mathf.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;
using engine::ConfigurableJoint;
using Motion = engine::ConfigurableJointMotion;

namespace {

class JointTest : public testing_support::WorldTest {
  protected:
    // Calls the physics system directly, so no frame passes: work left for the end of a frame,
    // such as removing a broken joint, needs a world.Frame() as well.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.System<engine::PhysicsWorld>().FixedStep(0.02f);
    }
    // Locking all six axes is the starting point; a test then frees or limits the one axis it is
    // about, so that any movement comes from that axis.
    static void LockAll(ConfigurableJoint* j) {
        j->xMotion = j->yMotion = j->zMotion = Motion::Locked;
        j->angularXMotion = j->angularYMotion = j->angularZMotion = Motion::Locked;
    }
    /// A fixed anchor body and a hanging one joined to it 2 m below.
    std::pair<Rigidbody*, Rigidbody*> Pendulum() {
        Rigidbody* anchor = DynamicBox("Anchor", Vector3(0, 10, 0), Vector3::one(), 1);
        // Kinematic, so neither gravity nor the bob's pull moves it and heights can be measured
        // from y = 10.
        anchor->SetIsKinematic(true);
        Rigidbody* bob = DynamicBox("Bob", Vector3(0, 8, 0), Vector3(0.5f, 0.5f, 0.5f), 10);
        return {anchor, bob};
    }
};

TEST_F(JointTest, LockedJointHoldsTheRelativePose) {
    auto [anchor, bob] = Pendulum();
    auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    joint->connectedBody = anchor;
    LockAll(joint);
    // 2 s: without the joint the bob would have dropped nearly 20 m.
    Step(100);
    EXPECT_NEAR(bob->position().y, 8.0f, 0.01f);
    // The bob's place seen from the anchor: (0, 8, 0) - (0, 10, 0) = (0, -2, 0).
    EXPECT_EQ(joint->connectedAnchor, Vector3(0, -2, 0));  // filled in from the anchor
    // Moving the kinematic anchor carries the bob along.
    for (int i = 1; i <= 50; ++i) {
        // 0.02 m in each 0.02 s step is a steady 1 m/s, ending at x = 1.0 when i is 50.
        anchor->MovePosition(Vector3(0.02f * static_cast<float>(i), 10, 0));
        Step();
    }
    EXPECT_NEAR(bob->position().x, 1.0f, 0.05f);
    // At a steady speed the joint carries just the weight: 10 kg * 9.81 m/s² = 98.1 N.
    EXPECT_NEAR(joint->currentForce().magnitude(), 98.1f, 5.0f);
}

TEST_F(JointTest, FreedMotionsApplyInTheNextStep) {
    auto [anchor, bob] = Pendulum();
    auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    joint->connectedBody = anchor;
    LockAll(joint);
    Step(10);
    joint->yMotion = Motion::Free;
    // 0.5 s of free fall is about 1.2 m, which takes the bob from 8 to below 7.
    Step(25);
    EXPECT_LT(bob->position().y, 7.0f);
}

TEST_F(JointTest, LimitedAxesStopAtTheirLimit) {
    auto [anchor, bob] = Pendulum();
    auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    joint->connectedBody = anchor;
    LockAll(joint);
    joint->yMotion = Motion::Limited;
    // The limit is a distance from the starting pose, so gravity pulls the bob to 8 - 0.5 = 7.5
    // and holds it there.
    joint->linearLimit.limit = 0.5f;
    Step(100);
    EXPECT_NEAR(bob->position().y, 7.5f, 0.02f);
}

TEST_F(JointTest, AngularXLimitBoundsAHingeSwing) {
    auto [anchor, bob] = Pendulum();
    auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    joint->connectedBody = anchor;
    LockAll(joint);
    joint->anchor = Vector3(0, 2, 0);  // the pivot, at the anchor body
    joint->axis = Vector3(0, 0, 1);    // swings in the x-y plane
    joint->angularXMotion = Motion::Limited;
    joint->lowAngularXLimit.limit = -30.0f;
    joint->highAngularXLimit.limit = 30.0f;
    bob->SetVelocity(Vector3(5, 0, 0));  // enough for a 68° swing when free
    // Keeps the largest swing to either side, since the bob may be anywhere on its way back when
    // the loop ends.
    float widest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Step();
        widest = std::max(widest, std::abs(bob->position().x));
    }
    // A 2 m arm: x is 1.0 at 30° and would reach 1.85 at the free 68°. The solver lets a hard
    // swing run a few degrees past the stop.
    EXPECT_GT(widest, 0.9f);
    // 2 m * sin 38° is about 1.23, which allows 8° past the 30° stop yet stays well below the free
    // swing.
    EXPECT_LT(widest, 2.0f * std::sin(38.0f * engine::Mathf::Deg2Rad));
    // The linear axes are still locked, so the pivot holds and the arm keeps its length while it
    // turns.
    EXPECT_NEAR(Vector3::Distance(bob->position(), anchor->position()), 2.0f, 0.02f);
}

TEST_F(JointTest, AJointWithoutConnectedBodyHoldsToTheWorld) {
    Rigidbody* bob = DynamicBox("Bob", Vector3(3, 8, 0), Vector3::one(), 1);
    auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    LockAll(joint);
    Step(50);
    EXPECT_NEAR(bob->position().y, 8.0f, 0.01f);
    // With no connected body the anchor is given in world coordinates, here the bob's own
    // position.
    EXPECT_EQ(joint->connectedAnchor, Vector3(3, 8, 0));
}

TEST_F(JointTest, BreaksPastItsForceWithOnJointBreakAndIsDestroyed) {
    auto [anchor, bob] = Pendulum();
    auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    auto* recorder = bob->gameObject()->AddComponent<Recorder>();
    joint->connectedBody = anchor;
    LockAll(joint);
    joint->breakForce = 500.0f;  // the 10 kg bob weighs 98 N
    Step(20);
    // Weight alone is about a fifth of the break force, so 20 steps of hanging must not break the
    // joint.
    EXPECT_TRUE(recorder->jointBreaks.empty());
    // With the weight the joint would have to hold some 2100 N, far above 500.
    bob->AddForce(Vector3(0, -2000, 0));
    Step();
    ASSERT_EQ(recorder->jointBreaks.size(), 1u);
    // The message carries the joint's break force, not the load that broke it.
    EXPECT_FLOAT_EQ(recorder->jointBreaks[0], 500.0f);
    world.Frame();  // the broken joint goes at the end of the frame
    EXPECT_FALSE(bob->GetComponent<ConfigurableJoint>());
    world.RunFor(0.5f);
    EXPECT_LT(bob->position().y, 7.0f);
}

TEST_F(JointTest, JointsComeAndGoAtRunTime) {
    auto [anchor, bob] = Pendulum();
    Step(10);  // falling freely
    // Undo the fall, position and speed both, so that the joint starts from a bob at rest at 8.
    bob->transform()->SetPosition(Vector3(0, 8, 0));
    bob->SetVelocity(Vector3::zero());
    auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    joint->connectedBody = anchor;
    LockAll(joint);
    Step(50);
    EXPECT_NEAR(bob->position().y, 8.0f, 0.01f);
    // Takes effect at once, with no frame needed: the following steps are already free fall.
    engine::Object::DestroyImmediate(joint);
    Step(25);
    EXPECT_LT(bob->position().y, 7.0f);
    // The connected body going away leaves a joint to the world.
    bob->transform()->SetPosition(Vector3(0, 8, 0));
    bob->SetVelocity(Vector3::zero());
    joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    joint->connectedBody = anchor;
    LockAll(joint);
    Step(5);
    engine::Object::DestroyImmediate(anchor->gameObject());
    // 1 s without any joint would cost about 5 m, so staying at 8 shows that the bob is still
    // held.
    Step(50);
    EXPECT_NEAR(bob->position().y, 8.0f, 0.05f);
}

TEST_F(JointTest, MissingBodyIsReportedOnce) {
    GameObject* go = GameObject::Create("Hood");
    go->AddComponent<ConfigurableJoint>();
    // Three steps find the same fault, but it may be logged only the first time.
    Step(3);
    EXPECT_EQ(log.Errors(), 1);
    EXPECT_TRUE(log.Contains("ConfigurableJoint on Hood needs an enabled Rigidbody on its object"));
}

TEST_F(JointTest, NonFiniteLimitsAndDrivesAreRefusedWithAnErrorLine) {
    // Being constexpr, it can be read in the lambdas without a capture, and only lambdas without
    // captures convert to the plain function pointers in Case.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        void (*spoil)(ConfigurableJoint&);
    } cases[] = {
        {"linear limit", [](ConfigurableJoint& j) { j.linearLimit.limit = nan; }},
        {"angular bounce", [](ConfigurableJoint& j) { j.lowAngularXLimit.bounciness = nan; }},
        {"drive spring", [](ConfigurableJoint& j) { j.yDrive.positionSpring = nan; }},
        {"drive damper", [](ConfigurableJoint& j) { j.angularYZDrive.positionDamper = nan; }},
        {"drive force", [](ConfigurableJoint& j) { j.xDrive.maximumForce = nan; }},
        {"anchor", [](ConfigurableJoint& j) { j.anchor.y = nan; }},
    };
    for (const Case& c : cases) {
        // Errors are counted per case, so those of the case before must go.
        log.sink().Clear();
        auto [anchor, bob] = Pendulum();
        auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
        joint->connectedBody = anchor;
        LockAll(joint);
        joint->yMotion = Motion::Limited;
        joint->linearLimit.limit = 0.5f;
        // The joint has to run with good values first, or there would be no last values to keep.
        Step(50);
        c.spoil(*joint);
        Step(50);
        // The joint keeps the values it had: the bob hangs at its limit, its pose finite.
        EXPECT_NEAR(bob->position().y, 7.5f, 0.02f) << c.what;
        EXPECT_TRUE(Vector3::IsFinite(bob->velocity())) << c.what;
        // One line for 50 steps with the bad value, not one for each step.
        EXPECT_EQ(log.Errors(), 1) << c.what;
        EXPECT_TRUE(log.Contains(
            "ConfigurableJoint on Bob has a non-finite limit, drive or anchor; it keeps its "
            "last values"))
            << c.what;
        // Both bodies go, as the next case builds its own pair in the same places.
        engine::Object::DestroyImmediate(anchor->gameObject());
        engine::Object::DestroyImmediate(bob->gameObject());
    }
}

// Here the bad value is present before the first step, so there are no earlier values to fall back
// on and the joint must not hold at all until it gets finite ones.
TEST_F(JointTest, AJointBuiltFromNonFiniteValuesWaitsForFiniteOnes) {
    auto [anchor, bob] = Pendulum();
    auto* joint = bob->gameObject()->AddComponent<ConfigurableJoint>();
    joint->connectedBody = anchor;
    LockAll(joint);
    joint->angularXDrive.positionSpring = std::numeric_limits<float>::infinity();
    Step(25);
    EXPECT_LT(bob->position().y, 7.0f);  // nothing holds it yet
    EXPECT_EQ(log.Errors(), 1);
    joint->angularXDrive.positionSpring = 0.0f;
    // The bob has fallen by now; it is put back at rest before the next step, the first one in
    // which the joint can take hold.
    bob->SetPosition(Vector3(0, 8, 0));
    bob->SetVelocity(Vector3::zero());
    Step(50);
    EXPECT_NEAR(bob->position().y, 8.0f, 0.01f);
}

}  // namespace
