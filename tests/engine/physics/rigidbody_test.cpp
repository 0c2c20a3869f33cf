/*
 * Drives rigid bodies through fixed steps of 0.02 s and compares velocity, pose, sleep state and
 * log lines with values worked out by hand. Nearly all tests call Step, which runs the
 * PhysicsWorld directly; one goes through the world's frame loop to tie frame time to step count.
 * The usual order is to set gravity, create the body, apply a push and then step, as a push shows
 * in the velocity only after a step. Tests that need exact numbers turn gravity or angular drag
 * off first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;
using engine::ForceMode;
using engine::RigidbodyConstraints;

namespace {

class RigidbodyTest : public testing_support::WorldTest {
  protected:
    /// One fixed step of 0.02 s without the frame loop's accumulator in the way.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.System<engine::PhysicsWorld>().FixedStep(0.02f);
    }
};

// The sum 1 + … + 50 is 1275, a drop of about 5.003 m. It holds only if each step updates velocity
// before position; the other order would sum to 1225 and drop 4.807 m, far outside the tolerance.
TEST_F(RigidbodyTest, FallsUnderGravityAndWritesItsTransform) {
    Rigidbody* rb = DynamicBox("Ball", Vector3(0, 100, 0), Vector3::one(), 1);
    Step(50);  // 1 s
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);
    // Semi-implicit Euler over 50 steps: y = 100 − g·dt²·(1 + … + 50).
    EXPECT_NEAR(rb->transform()->position().y, 100.0f - 9.81f * 0.0004f * 1275.0f, 0.01f);
    // Exact equality: the step has to write the pose to the transform before it returns, with no
    // smoothing in between.
    EXPECT_EQ(rb->position(), rb->transform()->position());
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
    engine::Physics::SetGravity(Vector3::zero());
    // The modes differ in whether mass divides the push and whether the step time scales it, so
    // the same 10 gives 0.1, 0.2, 5 and 10 m/s. The mass of 2 keeps the four results distinct.
    struct Case {
        ForceMode mode;
        float expected;  ///< m/s after one step of a 2 kg body pushed with 10
    } cases[] = {
        {ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {ForceMode::Acceleration, 10.0f * 0.02f},
        {ForceMode::Impulse, 10.0f / 2.0f},
        {ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        Rigidbody* rb = DynamicBox("Body", Vector3(0, 0, 0), Vector3::one(), 2);
        rb->SetAngularDrag(0);
        rb->AddForce(Vector3(10, 0, 0), c.mode);
        Step();
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-4f) << static_cast<int>(c.mode);
        // Every case spawns its body at the origin, so the old one must be gone at once; a
        // leftover box would overlap the next and push it.
        engine::Object::DestroyImmediate(rb->gameObject());
    }
}

TEST_F(RigidbodyTest, RelativeForceAndTorqueFollowTheBodyAxes) {
    engine::Physics::SetGravity(Vector3::zero());
    Rigidbody* rb = DynamicBox("Body", Vector3::zero(), Vector3::one(), 1);
    // Drag would eat into the 2 rad/s checked below: under a one-plus-drag-times-step rule even
    // 0.05 takes off 0.002, twice the tolerance.
    rb->SetAngularDrag(0);
    // A quarter turn about Y carries local +Z onto world +X, so both the push and the torque along
    // local Z must show up on world X. VelocityChange keeps mass and inertia out of the numbers.
    rb->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    rb->AddRelativeForce(Vector3(0, 0, 1), ForceMode::VelocityChange);
    rb->AddRelativeTorque(Vector3(0, 0, 2), ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);  // local forward is world +X
    EXPECT_NEAR(rb->velocity().z, 0.0f, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity().x, 2.0f, 1e-3f);
}

TEST_F(RigidbodyTest, ForceAtPositionAlsoTurnsAndPointVelocityFollows) {
    engine::Physics::SetGravity(Vector3::zero());
    Rigidbody* rb = DynamicBox("Body", Vector3::zero(), Vector3(2, 2, 2), 6);
    rb->SetAngularDrag(0);
    // Inertia of a 6 kg cube with 2 m sides: m·(a² + a²)/12 = 4 kg·m².
    EXPECT_NEAR(rb->inertiaTensor().x, 4.0f, 1e-3f);
    // The push acts 1 m to the side of the centre, so it also moves the body: 8 / 6 = 1.33 m/s
    // along z besides the spin.
    rb->AddForceAtPosition(Vector3(0, 0, 8), Vector3(1, 0, 0), ForceMode::Impulse);
    Step();
    // Δω = r × J / I = (1,0,0) × (0,0,8) / 4 = (0, −2, 0).
    EXPECT_NEAR(rb->angularVelocity().y, -2.0f, 1e-3f);
    // The step has already carried the body about 2.7 cm along z, so the probe is placed from the
    // current centre of mass. There v + ω × r = (0, 0, 1.33) + (−2, 0, 0).
    const Vector3 tip = rb->worldCenterOfMass() + Vector3(0, 0, 1);
    const Vector3 expected =
        rb->velocity() + Vector3::Cross(rb->angularVelocity(), Vector3(0, 0, 1));
    EXPECT_EQ(rb->GetPointVelocity(tip), expected);
}

TEST_F(RigidbodyTest, NonFiniteInputsNeverReachTheSimulation) {
    Rigidbody* rb = DynamicBox("Body", Vector3::zero(), Vector3::one(), 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    rb->AddForce(Vector3(nan, 0, 0));
    rb->AddTorque(Vector3(0, inf, 0), ForceMode::Impulse);
    // Here the force is finite and only the point is bad; the call has to be refused as a whole,
    // so both arguments need checking.
    rb->AddForceAtPosition(Vector3(1, 0, 0), Vector3(0, nan, 0));
    rb->SetVelocity(Vector3(inf, 0, 0));
    EXPECT_TRUE(log.Contains("Rigidbody.AddForce dropped a non-finite value on Body"));
    EXPECT_TRUE(log.Contains("Rigidbody.AddTorque dropped a non-finite value on Body"));
    EXPECT_TRUE(log.Contains("Rigidbody.AddForceAtPosition dropped a non-finite value on Body"));
    EXPECT_TRUE(log.Contains("Rigidbody.velocity dropped a non-finite value on Body"));
    Step(5);
    EXPECT_TRUE(Vector3::IsFinite(rb->position()));
    EXPECT_TRUE(Vector3::IsFinite(rb->angularVelocity()));
    // Gravity still pulls on y, so only x is held to zero. The finite 1 N of the refused
    // AddForceAtPosition would have left 0.02 m/s here had it been applied without its torque.
    EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-6f);
}

// A float ends near 3.4e38. Turning 1e36 into a force multiplies it by 10000 kg and gives 1e40,
// and the cube's inertia of about 26667 kg·m² does the same to the torque. Testing the arguments
// alone would therefore let these calls through.
TEST_F(RigidbodyTest, FiniteInputsThatOverflowOnceScaledAreDropped) {
    engine::Physics::SetGravity(Vector3::zero());
    Rigidbody* rb = DynamicBox("Heavy", Vector3::zero(), Vector3(4, 4, 4), 10000);
    const float huge = 1e36f;  ///< finite, but not once times 10 t or a 4 m lever
    rb->AddForce(Vector3(huge, 0, 0), ForceMode::Acceleration);
    rb->AddForce(Vector3(0, huge, 0), ForceMode::VelocityChange);
    rb->AddTorque(Vector3(0, 0, huge), ForceMode::Acceleration);
    // The force fits in a float, but its torque about the centre, 1e3 · 1e36 = 1e39, does not. The
    // linear part must be dropped with it.
    rb->AddForceAtPosition(Vector3(0, 0, huge), Vector3(1e3f, 0, 0), ForceMode::Force);
    EXPECT_TRUE(log.Contains("Rigidbody.AddForce dropped a non-finite value on Heavy"));
    EXPECT_TRUE(log.Contains("Rigidbody.AddTorque dropped a non-finite value on Heavy"));
    EXPECT_TRUE(log.Contains("Rigidbody.AddForceAtPosition dropped a non-finite value on Heavy"));
    Step(2);
    // One dropped AddForce is enough to put its message in the log, so it is the exact zero on x
    // and y that shows both were refused.
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    EXPECT_EQ(rb->angularVelocity(), Vector3::zero());
    EXPECT_TRUE(Vector3::IsFinite(rb->position()));
}

TEST_F(RigidbodyTest, MovingTheTransformTeleportsKeepingVelocity) {
    engine::Physics::SetGravity(Vector3::zero());
    Rigidbody* rb = DynamicBox("Body", Vector3::zero(), Vector3::one(), 1);
    rb->SetVelocity(Vector3(1, 0, 0));
    Step();
    // Writing the transform is a jump, not a motion: the next step starts at 50 and adds 1 m/s ·
    // 0.02 s, giving 50.02. Reading the jump as movement would give a speed of thousands of m/s.
    rb->transform()->SetPosition(Vector3(50, 0, 0));
    Step();
    EXPECT_NEAR(rb->position().x, 50.02f, 1e-4f);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);
}

TEST_F(RigidbodyTest, KinematicMovePositionPushesDynamicBodies) {
    engine::Physics::SetGravity(Vector3::zero());
    Rigidbody* pusher = DynamicBox("Pusher", Vector3(0, 0, 0), Vector3::one(), 1);
    pusher->SetIsKinematic(true);
    Rigidbody* crate = DynamicBox("Crate", Vector3(1.2f, 0, 0), Vector3::one(), 1);
    for (int i = 1; i <= 30; ++i) {
        // Targets are absolute and 5 cm apart, and the pusher reaches each one within its step.
        // The 0.2 m gap to the crate closes after four steps, and the rest of the way is pushing.
        pusher->MovePosition(Vector3(0.05f * static_cast<float>(i), 0, 0));
        Step();
    }
    EXPECT_NEAR(pusher->transform()->position().x, 1.5f, 1e-4f);
    EXPECT_NEAR(pusher->velocity().x, 2.5f, 1e-3f);  // 5 cm per 0.02 s step
    // The pusher's front face ends at 2.0, which puts a crate moved without overlap at 2.5 or
    // beyond; 2.2 leaves room for soft contact.
    EXPECT_GT(crate->position().x, 2.2f);
}

TEST_F(RigidbodyTest, ChildBodyMovesOnItsOwn) {
    Rigidbody* parent = DynamicBox("Parent", Vector3(0, 10, 0), Vector3::one(), 1);
    parent->SetUseGravity(false);
    GameObject* child = GameObject::Create("Child", parent->transform());
    // At 3 m the two unit boxes have 2 m between their faces, so no contact disturbs either path.
    child->transform()->SetLocalPosition(Vector3(3, 0, 0));
    child->AddComponent<BoxCollider>();
    auto* childBody = child->AddComponent<Rigidbody>();
    parent->SetVelocity(Vector3(0, 0, 5));
    Step(25);
    // The parent drifts along z without gravity; the child falls and keeps its own z.
    EXPECT_NEAR(parent->position().z, 2.5f, 1e-3f);
    // Hierarchy alone would drag the child 2.5 m along z with its parent. Its own body decides its
    // world pose, and the transform must agree with that even after the parent has moved.
    EXPECT_NEAR(childBody->position().z, 0.0f, 1e-3f);
    EXPECT_NEAR(childBody->position().y, 10.0f - 9.81f * 0.0004f * 325.0f, 1e-3f);
    EXPECT_EQ(childBody->transform()->position(), childBody->position());
    // Only the parent's own collider makes up the parent's shape.
    EXPECT_EQ(child->GetComponent<BoxCollider>()->attachedRigidbody(), childBody);
}

TEST_F(RigidbodyTest, ChildCollidersFormTheCompoundAndSetTheCentreOfMass) {
    GameObject* root = GameObject::Create("Root");
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetMass(2);
    for (float x : {-1.0f, 3.0f}) {
        GameObject* part = GameObject::Create("Part", root->transform());
        part->transform()->SetLocalPosition(Vector3(x, 0, 0));
        part->AddComponent<BoxCollider>();
        // The root has no collider of its own; each part finds the body on its parent as soon as
        // it is added, before any step has run.
        EXPECT_EQ(part->GetComponent<BoxCollider>()->attachedRigidbody(), rb);
    }
    Step();
    // Two equal boxes at −1 and 3 balance at (−1 + 3) / 2 = 1. The value is in the body's local
    // space, so the fall during the step does not change it.
    EXPECT_EQ(rb->centerOfMass(), Vector3(1, 0, 0));
    // Setting it keeps the pose.
    const Vector3 before = rb->position();
    // The root has not turned, so the local offset can be added to its position as it stands.
    rb->SetCenterOfMass(Vector3(0, -1, 0));
    EXPECT_EQ(rb->position(), before);
    EXPECT_EQ(rb->worldCenterOfMass(), before + Vector3(0, -1, 0));
}

TEST_F(RigidbodyTest, ConstraintsFreezeWorldAxes) {
    Rigidbody* rb = DynamicBox("Body", Vector3(0, 5, 0), Vector3::one(), 1);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionY |
                       RigidbodyConstraints::FreezeRotation);
    // Both gravity and the upward 1 m/s must be held on y, while the free x axis still covers 1 ·
    // 10 · 0.02 = 0.2 m.
    rb->AddForce(Vector3(1, 1, 0), ForceMode::VelocityChange);
    rb->AddTorque(Vector3(3, 3, 3), ForceMode::VelocityChange);
    Step(10);
    EXPECT_NEAR(rb->position().y, 5.0f, 1e-5f);
    EXPECT_NEAR(rb->position().x, 0.2f, 1e-4f);
    EXPECT_EQ(rb->rotation(), Quaternion::identity());
}

TEST_F(RigidbodyTest, AngularVelocityIsCappedByTheWorldDefaultUnlessSet) {
    engine::Physics::SetGravity(Vector3::zero());
    engine::Physics::SetDefaultMaxAngularVelocity(6.0f);
    Rigidbody* rb = DynamicBox("Spinner", Vector3::zero(), Vector3::one(), 1);
    rb->AddTorque(Vector3(0, 100, 0), ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 6.0f, 1e-3f);
    // The body's own limit now replaces the world default. The second torque asks for 6 + 100 =
    // 106 rad/s and is cut to 50, so the limit can also rise above the default.
    rb->SetMaxAngularVelocity(50.0f);
    rb->AddTorque(Vector3(0, 100, 0), ForceMode::VelocityChange);
    Step();
    EXPECT_NEAR(rb->angularVelocity().magnitude(), 50.0f, 1e-2f);
}

TEST_F(RigidbodyTest, DragFollowsTheOnePlusDragTimesStepRule) {
    engine::Physics::SetGravity(Vector3::zero());
    Rigidbody* rb = DynamicBox("Body", Vector3::zero(), Vector3::one(), 1);
    rb->SetDrag(5);
    rb->SetVelocity(Vector3(10, 0, 0));
    Step();
    // This is 10 / 1.1 = 9.091. A plain 1 − drag · dt factor would give 9.0 and an exponential
    // decay 9.048, and the tolerance tells all three apart.
    EXPECT_NEAR(rb->velocity().x, 10.0f / (1.0f + 5.0f * 0.02f), 1e-3f);
}

TEST_F(RigidbodyTest, SleepAndWakeUp) {
    Ground();
    Rigidbody* rb = DynamicBox("Crate", Vector3(0, 0.5f, 0), Vector3::one(), 1);
    Step(200);
    EXPECT_TRUE(rb->IsSleeping());
    rb->AddForce(Vector3(0, 5, 0), ForceMode::VelocityChange);
    // The push itself wakes the body; this is read before the step on purpose.
    EXPECT_FALSE(rb->IsSleeping());
    Step();
    // One step of gravity leaves about 4.8 m/s of the 5, which lifts the crate some 0.096 m, to
    // 0.596.
    EXPECT_GT(rb->position().y, 0.55f);
}

// Bodies share their sleep only while they touch: a crate standing a centimetre from one that
// is kept awake falls asleep, and wakes when the other pushes into it.
TEST_F(RigidbodyTest, ABodySleepsBesideAnAwakeOneAndWakesWhenItIsTouched) {
    Ground();
    Rigidbody* crate = DynamicBox("Crate", Vector3(0, 0.5f, 0), Vector3::one(), 1);
    Rigidbody* pusher = DynamicBox("Pusher", Vector3(1.01f, 0.5f, 0), Vector3::one(), 1);
    for (int i = 0; i < 200; ++i) {
        // Waking it before every step keeps it from ever resting long enough to sleep, while the
        // crate beside it is left alone for 4 s.
        pusher->WakeUp();
        Step();
    }
    EXPECT_TRUE(crate->IsSleeping());
    EXPECT_FALSE(pusher->IsSleeping());
    for (int i = 0; i < 30; ++i) {
        // The speed is set again on every step because friction and the crate's mass would slow
        // the pusher. It travels about 0.6 m in all, of which 1 cm is the gap.
        pusher->SetVelocity(Vector3(-1, 0, 0));
        Step();
    }
    EXPECT_FALSE(crate->IsSleeping());
    EXPECT_LT(crate->position().x, -0.3f);
}

TEST_F(RigidbodyTest, ValuesWrittenBeforeActivationAreKept) {
    GameObject* go = GameObject::Create("Late");
    // Inactive before the components are added, so the setters run on a body that has never been
    // active, and activation must not reset them.
    go->SetActive(false);
    go->AddComponent<BoxCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(3);
    rb->SetUseGravity(false);
    rb->SetVelocity(Vector3(0, 0, 2));
    go->SetActive(true);
    Step(50);
    EXPECT_NEAR(rb->position().z, 2.0f, 1e-3f);
    EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
}

TEST_F(RigidbodyTest, TheFrameLoopStepsOncePerFixedStep) {
    Rigidbody* rb = DynamicBox("Body", Vector3(0, 100, 0), Vector3::one(), 1);
    world.RunFor(1.0f);  // 50 fixed steps of 0.02 s inside 60 frames
    // One step changes the speed by 0.196 m/s, so a single missing or extra step breaks the 0.02
    // tolerance.
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.02f);
}

TEST_F(RigidbodyTest, AFastBodyLandsWithoutSinkingIntoTheFloor) {
    // Dropped from 20 m a half-metre box meets the floor at about 20 m/s: 0.4 m per step.
    Ground();
    Rigidbody* rb = DynamicBox("Crate", Vector3(0, 20.25f, 0), Vector3(0.5f, 0.5f, 0.5f), 5);
    float lowest = 100.0f;
    for (int i = 0; i < 150; ++i) {
        Step();
        // Tracked after every step, since a box that sank and was pushed out again would look fine
        // at the end. The fall takes about 101 of the 150 steps.
        lowest = std::min(lowest, rb->position().y - 0.25f);
    }
    EXPECT_GT(lowest, -0.05f);  // the bottom never goes far below the floor's top at 0
    EXPECT_NEAR(rb->position().y, 0.25f, 0.05f);
}

TEST_F(RigidbodyTest, ASmallFastBodyDoesNotPassAThinWall) {
    engine::Physics::SetGravity(Vector3::zero());
    StaticBox("Wall", Vector3(0, 0, 5), Vector3(4, 4, 0.1f));
    GameObject* go = GameObject::Create("Pellet");
    go->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
    auto* rb = go->AddComponent<Rigidbody>();
    // Step ends fall at z = 4.8 and then 6.0, while the wall fills 4.95 to 5.05. Even with its
    // radius the pellet touches the wall at neither, so only a test along the path can stop it;
    // unhindered it would reach 12.
    rb->SetVelocity(Vector3(0, 0, 60));  // 1.2 m per step, twelve times its radius
    Step(10);
    EXPECT_LT(rb->position().z, 5.0f);
}

}  // namespace
