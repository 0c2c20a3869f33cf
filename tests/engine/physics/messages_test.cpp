/*
 * Runs bodies, triggers and walls through fixed steps and checks which enter, stay and exit
 * messages arrive, on which objects and how often. Recorder components note what they hear as
 * strings such as "TriggerEnter:Zone", where the name is that of the other side's object, and the
 * tests count those strings. Turning gravity off in many of them leaves the set velocity as the
 * only cause of movement. The later tests use the same setup for what decides whether and how two
 * colliders meet: layers, ignored pairs and materials.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

class MessagesTest : public testing_support::WorldTest {
  protected:
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world.System<engine::PhysicsWorld>().FixedStep(0.02f);
    }
    // A trigger with no rigid body of its own; on its own it counts as static, so it needs a body
    // on the other side to start a pair.
    BoxCollider* Trigger(const std::string& name, Vector3 position, Vector3 size) {
        BoxCollider* box = StaticBox(name, position, size);
        box->SetIsTrigger(true);
        return box;
    }
};

TEST_F(MessagesTest, TriggerEnterAndExitArriveOnceOnTheBodysRootObject) {
    engine::Physics::SetGravity(Vector3::zero());
    BoxCollider* zone = Trigger("Zone", Vector3(0, 0, 5), Vector3(4, 4, 2));
    auto* zoneRecorder = zone->gameObject()->AddComponent<Recorder>();
    // A bus-like body: the rigid body on the root, its collider on a child.
    GameObject* root = GameObject::Create("Bus");
    auto* recorder = root->AddComponent<Recorder>();
    GameObject* shell = GameObject::Create("Shell", root->transform());
    auto* shellRecorder = shell->AddComponent<Recorder>();
    shell->AddComponent<BoxCollider>();
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetVelocity(Vector3(0, 0, 5));
    // 3 s at 5 m/s is 15 m. The zone spans z = 4 to 6 and the shell reaches 0.5 m each way, so
    // they overlap from z = 3.5 to 6.5, about 30 steps, most of them stays.
    Step(150);  // crosses the zone completely
    EXPECT_EQ(recorder->Count("TriggerEnter:Zone"), 1);
    EXPECT_EQ(recorder->Count("TriggerExit:Zone"), 1);
    EXPECT_GT(recorder->Count("TriggerStay:Zone"), 5);
    // The collider's own object hears it too, and the trigger's side learns of the shell.
    EXPECT_EQ(shellRecorder->Count("TriggerEnter:Zone"), 1);
    // The zone is told of the collider that entered, so the name is the child's and not that of
    // the bus.
    EXPECT_EQ(zoneRecorder->Count("TriggerEnter:Shell"), 1);
    EXPECT_EQ(zoneRecorder->Count("TriggerExit:Shell"), 1);
    // Enter comes before every stay, exit after.
    EXPECT_EQ(recorder->events.front(), "TriggerEnter:Zone");
    EXPECT_EQ(recorder->events.back(), "TriggerExit:Zone");
}

// A car's sensing box changes its length with the speed while it is on the car: the pair with
// what it reaches starts and ends with the length, and a length that still reaches it is one
// stay, not a new meeting.
TEST_F(MessagesTest, AResizedTriggerMeetsWhatItsNewSizeReaches) {
    engine::Physics::SetGravity(Vector3::zero());
    Rigidbody* car = DynamicBox("Car", Vector3::zero(), Vector3::one(), 1);
    car->SetIsKinematic(true);
    auto* sensor = GameObject::Create("Sensor", car->transform())->AddComponent<BoxCollider>();
    sensor->SetIsTrigger(true);
    auto* recorder = car->gameObject()->AddComponent<Recorder>();
    StaticBox("Post", Vector3(0, 0, 6), Vector3::one());
    // Moving the centre by half the length keeps the near end at the car: the box always spans z =
    // 0 to length. The post's near face is at 5.5, so lengths of 7 and more reach it, and 1 and 2
    // do not.
    auto lengthen = [&](float length) {
        sensor->SetSize(Vector3(1, 1, length));
        sensor->SetCenter(Vector3(0, 0, length * 0.5f));
        Step(2);
    };
    const struct {
        float length;  ///< m
        // Running totals since the start of the test, not counts for the one length: 8, 9 and 7 in
        // a row stay at one enter.
        int enters, exits;
    } kLengths[] = {{1, 0, 0}, {8, 1, 0}, {9, 1, 0}, {7, 1, 0}, {2, 1, 1}, {12, 2, 1}};
    for (const auto& k : kLengths) {
        lengthen(k.length);
        EXPECT_EQ(recorder->Count("TriggerEnter:Post"), k.enters) << k.length << " m";
        EXPECT_EQ(recorder->Count("TriggerExit:Post"), k.exits) << k.length << " m";
        engine::RaycastHit hit;
        // Starts behind the car, whose box begins at z = -0.5, so the distance is 4.5 at every
        // length. Collide makes the ray count triggers whatever the global switch says.
        ASSERT_TRUE(engine::Physics::Raycast(Vector3(0, 0, -5), Vector3::forward(), hit, 30,
                                             engine::Physics::AllLayers,
                                             engine::QueryTriggerInteraction::Collide));
        EXPECT_NEAR(hit.distance, 4.5f, 1e-4f) << "the car's own box comes first";
        // Looks back from 1 m past the sensor's end. The post ends at 6.5, so for the lengths that
        // reach it the ray still meets the sensor first.
        ASSERT_TRUE(engine::Physics::Raycast(Vector3(0, 0, k.length + 1), Vector3::back(), hit, 30,
                                             engine::Physics::AllLayers,
                                             engine::QueryTriggerInteraction::Collide));
        EXPECT_NEAR(hit.distance, 1.0f, 1e-4f) << "the sensor ends at " << k.length << " m";
    }
}

// Messages skip objects where no behaviour can hear them: a listener added later, or one
// whose handler comes from its base class, still hears every message.
TEST_F(MessagesTest, ListenersAddedLaterOrInheritingTheirHandlerHear) {
    // Overrides a single handler, so its object can be skipped for every other kind of message.
    struct HearsExits : engine::Behaviour {
        int exits = 0;
        void OnTriggerExit(engine::Collider*) override { ++exits; }
    };
    // Declares no handler of its own; a check that looked only at the most derived class would
    // take it for deaf.
    struct InheritsExits : HearsExits {};
    struct HearsStays : engine::Behaviour {
        int stays = 0;
        void OnCollisionStay(const engine::Collision&) override { ++stays; }
    };
    Ground();
    BoxCollider* zone = Trigger("Zone", Vector3(0, 1, 0), Vector3(4, 2, 4));
    Rigidbody* crate = DynamicBox("Crate", Vector3(0, 0.5f, 0), Vector3::one(), 10);
    // Both pairs begin here with no listener present, so a decision to skip them made now must not
    // outlast the listeners' arrival.
    Step(20);  // resting on the ground and inside the zone, heard by nobody
    auto* stays = crate->gameObject()->AddComponent<HearsStays>();
    auto* exits = zone->gameObject()->AddComponent<InheritsExits>();
    Step(5);
    // The contact is older than the listener, so each of the 5 steps is a stay.
    EXPECT_EQ(stays->stays, 5);
    // Out of the zone, which ends at x = 2, without passing through the space between.
    crate->transform()->SetPosition(Vector3(10, 0.5f, 0));
    Step(2);
    // Two steps after the move, yet one exit: the pair is gone after the first report.
    EXPECT_EQ(exits->exits, 1);
}

TEST_F(MessagesTest, ManyPairsInOneStepEachEnterAndStayOnce) {
    engine::Physics::SetGravity(Vector3::zero());
    Trigger("Zone", Vector3::zero(), Vector3(100, 4, 100));
    // More pairs than the pair index first holds, each crate also resting against a neighbour.
    std::vector<Recorder*> recorders;
    // Three rows of 30, 3 m apart. Crates in a row stand 1 m apart but are 1.01 m wide, so
    // neighbours overlap slightly. That makes 90 pairs with the zone and up to 29 * 3 = 87 between
    // crates.
    for (int i = 0; i < 90; ++i) {
        const Vector3 at(1.0f * static_cast<float>(i % 30) - 15.0f, 0,
                         3.0f * static_cast<float>(i / 30));
        Rigidbody* crate = DynamicBox("Crate", at, Vector3(1.01f, 1, 1), 1);
        recorders.push_back(crate->gameObject()->AddComponent<Recorder>());
    }
    Step(3);
    for (Recorder* r : recorders) {
        EXPECT_EQ(r->Count("TriggerEnter:Zone"), 1);
        // Three steps: the first brings the enter, the other two a stay each.
        EXPECT_EQ(r->Count("TriggerStay:Zone"), 2);
        // A crate has two neighbours at most, and one at the end of a row.
        EXPECT_LE(r->Count("CollisionEnter:Crate"), 2);
    }
}

TEST_F(MessagesTest, ExitArrivesWhenTheTriggerIsDeactivatedOrTheColliderDestroyed) {
    engine::Physics::SetGravity(Vector3::zero());
    BoxCollider* zone = Trigger("Zone", Vector3::zero(), Vector3(10, 10, 10));
    Rigidbody* rb = DynamicBox("Car", Vector3::zero(), Vector3::one(), 1);
    auto* recorder = rb->gameObject()->AddComponent<Recorder>();
    Step(2);
    ASSERT_EQ(recorder->Count("TriggerEnter:Zone"), 1);
    zone->gameObject()->SetActive(false);
    // Checked before any step: the exit is sent from within SetActive, not by the next step.
    EXPECT_EQ(recorder->Count("TriggerExit:Zone"), 1);
    Step(2);
    // The steps that follow must not report the same end again.
    EXPECT_EQ(recorder->Count("TriggerExit:Zone"), 1);
    zone->gameObject()->SetActive(true);
    Step(1);
    // Coming back is a new meeting, so a second enter is due although the car never moved.
    EXPECT_EQ(recorder->Count("TriggerEnter:Zone"), 2);

    auto* zoneRecorder = zone->gameObject()->AddComponent<Recorder>();
    // Only the collider goes and the body stays. The zone hears of it at once, under the name of
    // the object that held the collider.
    engine::Object::DestroyImmediate(rb->GetComponent<BoxCollider>());
    EXPECT_EQ(zoneRecorder->Count("TriggerExit:Car"), 1);
    Step(2);
    EXPECT_EQ(zoneRecorder->Count("TriggerExit:Car"), 1);
}

TEST_F(MessagesTest, DisablingOnlyTheBodyEndsItsPairsOnTheBodysObjectToo) {
    engine::Physics::SetGravity(Vector3::zero());
    BoxCollider* zone = Trigger("Zone", Vector3::zero(), Vector3(10, 10, 10));
    auto* zoneRecorder = zone->gameObject()->AddComponent<Recorder>();
    // Its top is at y = -0.5, just where the shell's underside starts, so the small downward speed
    // is enough to press them together.
    StaticBox("Floor", Vector3(0, -1, 0), Vector3(10, 1, 10));
    GameObject* root = GameObject::Create("Bus");
    auto* recorder = root->AddComponent<Recorder>();
    GameObject* shell = GameObject::Create("Shell", root->transform());
    auto* shellRecorder = shell->AddComponent<Recorder>();
    shell->AddComponent<BoxCollider>();
    auto* rb = root->AddComponent<Rigidbody>();
    rb->SetVelocity(Vector3(0, -1, 0));  // onto the floor
    Step(30);
    ASSERT_EQ(recorder->Count("TriggerEnter:Zone"), 1);
    ASSERT_EQ(recorder->Count("CollisionEnter:Floor"), 1);
    // The object and its collider stay active; what ends is the tie between the shell and the body
    // on the root, and the root must still be told.
    rb->SetEnabled(false);
    Step(2);
    // Whoever heard the pairs begin hears them end, once.
    for (Recorder* r : {recorder, shellRecorder}) {
        EXPECT_EQ(r->Count("TriggerExit:Zone"), 1);
        EXPECT_EQ(r->Count("CollisionExit:Floor"), 1);
    }
    EXPECT_EQ(zoneRecorder->Count("TriggerExit:Shell"), 1);
    // The shell now is a static collider: it meets neither the static zone nor the floor.
    EXPECT_EQ(shellRecorder->Count("TriggerEnter:Zone"), 1);
    rb->SetEnabled(true);
    Step(2);
    // With its body back the shell is no longer static, so the zone pair starts afresh.
    EXPECT_EQ(recorder->Count("TriggerEnter:Zone"), 2);
}

TEST_F(MessagesTest, TriggersMeetTriggersWhenOneSideHasABody) {
    engine::Physics::SetGravity(Vector3::zero());
    Trigger("Stop", Vector3::zero(), Vector3(4, 4, 4));
    // Overlaps "Stop" from x = -1 to 2, so the silence between them comes from both being static
    // and not from distance.
    Trigger("Lamp", Vector3(1, 0, 0), Vector3(4, 4, 4));  // static against static: silent
    GameObject* sensor = GameObject::Create("Sensor");
    sensor->transform()->SetPosition(Vector3(0, 0, 1));
    sensor->AddComponent<BoxCollider>()->SetIsTrigger(true);
    auto* rb = sensor->AddComponent<Rigidbody>();
    // A kinematic body is enough to wake the pairs, even though it stands still.
    rb->SetIsKinematic(true);
    auto* recorder = sensor->AddComponent<Recorder>();
    auto* stopRecorder = engine::GameObject::Find("Stop")->AddComponent<Recorder>();
    Step(2);
    EXPECT_EQ(recorder->Count("TriggerEnter:Stop"), 1);
    EXPECT_EQ(recorder->Count("TriggerEnter:Lamp"), 1);
    EXPECT_EQ(stopRecorder->Count("TriggerEnter:Lamp"), 0);
    EXPECT_EQ(stopRecorder->Count("TriggerEnter:Sensor"), 1);
}

TEST_F(MessagesTest, HandlerMayDeactivateTheTriggerItEntered) {
    engine::Physics::SetGravity(Vector3::zero());
    // Records the entry first and then switches off the object it entered, while the messages of
    // that step are still being handed out.
    struct Deactivator : Recorder {
        void OnTriggerEnter(engine::Collider* other) override {
            Recorder::OnTriggerEnter(other);
            other->gameObject()->SetActive(false);
        }
    };
    Trigger("Stop", Vector3::zero(), Vector3(4, 4, 4));
    GameObject* bus = GameObject::Create("Bus");
    bus->AddComponent<BoxCollider>();
    GameObject* part = GameObject::Create("Part", bus->transform());
    // Two colliders under one body give two pairs with "Stop" in the same step, both reported to
    // the bus.
    part->AddComponent<BoxCollider>();
    bus->AddComponent<Rigidbody>();
    auto* handler = bus->AddComponent<Deactivator>();
    Step(3);
    // The second collider's pair ended with the deactivation: one entry in all.
    EXPECT_EQ(handler->Count("TriggerEnter:Stop"), 1);
    // The lookup by name does not return inactive objects, so finding nothing shows that the
    // handler did its work.
    EXPECT_FALSE(engine::GameObject::Find("Stop"));
}

TEST_F(MessagesTest, AHitAtTenMetresPerSecondReportsImpulseAndRelativeVelocity) {
    engine::Physics::SetGravity(Vector3::zero());
    StaticBox("Wall", Vector3(0, 0, 10), Vector3(10, 10, 1));
    Rigidbody* rb = DynamicBox("Crate", Vector3::zero(), Vector3::one(), 100);
    auto* recorder = rb->gameObject()->AddComponent<Recorder>();
    auto* wallRecorder = engine::GameObject::Find("Wall")->AddComponent<Recorder>();
    rb->SetVelocity(Vector3(0, 0, 10));
    // The gap is 9 m, from the crate's face at 0.5 to the wall's at 9.5: 45 steps at 0.2 m each,
    // leaving 15 for the contact.
    Step(60);
    ASSERT_EQ(recorder->Count("CollisionEnter:Wall"), 1);
    const engine::Collision& hit = recorder->collisions.front();
    EXPECT_EQ(hit.gameObject.get(), engine::GameObject::Find("Wall"));
    EXPECT_FALSE(hit.rigidbody);
    // The wall approaches at 10 m/s seen from the crate.
    EXPECT_NEAR(hit.relativeVelocity.z, -10.0f, 0.5f);
    // An inelastic stop of 100 kg at 10 m/s: about 1000 N·s pushing the crate back.
    EXPECT_GT(hit.impulse.magnitude(), 500.0f);
    // A full bounce would take 100 kg * 20 m/s = 2000 N·s, so the bound lets a bounce through but
    // no impulse counted several times.
    EXPECT_LT(hit.impulse.magnitude(), 2100.0f);
    EXPECT_LT(hit.impulse.z, 0.0f);
    ASSERT_GT(hit.contactCount(), 0);
    // Seen from the crate, the contact normal points from the wall towards it.
    EXPECT_NEAR(hit.GetContact(0).normal.z, -1.0f, 0.01f);
    EXPECT_NEAR(hit.GetContact(0).point.z, 9.5f, 0.1f);
    EXPECT_EQ(hit.GetContact(0).thisCollider.get(), rb->GetComponent<BoxCollider>());
    // The wall's side sees the crate and the opposite impulse.
    ASSERT_EQ(wallRecorder->collisions.size(), 1u);
    EXPECT_EQ(wallRecorder->collisions[0].rigidbody.get(), rb);
    EXPECT_NEAR(wallRecorder->collisions[0].impulse.z, -hit.impulse.z, 1e-3f);
    EXPECT_NEAR(wallRecorder->collisions[0].relativeVelocity.z, 10.0f, 0.5f);
    // Out of range contacts are an error, not a crash.
    EXPECT_EQ(hit.GetContact(99).point, Vector3::zero());
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(MessagesTest, RestingContactStaysAndEndsWithAnExit) {
    Ground();
    // Starts 0.1 m above the ground and lands after about 7 of the 20 steps, which leaves more
    // than 10 for stays.
    Rigidbody* rb = DynamicBox("Crate", Vector3(0, 0.6f, 0), Vector3::one(), 1);
    auto* recorder = rb->gameObject()->AddComponent<Recorder>();
    Step(20);
    EXPECT_EQ(recorder->Count("CollisionEnter:Ground"), 1);
    EXPECT_GT(recorder->Count("CollisionStay:Ground"), 10);
    rb->transform()->SetPosition(Vector3(0, 20, 0));
    Step(2);
    EXPECT_EQ(recorder->Count("CollisionExit:Ground"), 1);
}

TEST_F(MessagesTest, LayerMatrixAndIgnoreCollisionSeparatePairs) {
    engine::LayerMask::SetLayerName(12, "TestGhosts");
    Ground();
    Rigidbody* ghost = DynamicBox("Ghost", Vector3(-3, 0.6f, 0), Vector3::one(), 1);
    ghost->gameObject()->SetLayer(12);
    // Layer 0 is the ground's. The rule is symmetric: it is set as (0, 12) and read back below as
    // (12, 0).
    engine::Physics::IgnoreLayerCollision(0, 12);
    Rigidbody* pair = DynamicBox("Ignored", Vector3(3, 0.6f, 0), Vector3::one(), 1);
    engine::Physics::IgnoreCollision(
        pair->GetComponent<BoxCollider>(),
        engine::GameObject::Find("Ground")->GetComponent<BoxCollider>());
    // Left out by a mask on its own collider; the ground's settings are untouched.
    Rigidbody* excluded = DynamicBox("Excluded", Vector3(0, 0.6f, 3), Vector3::one(), 1);
    excluded->GetComponent<BoxCollider>()->SetExcludeLayers(engine::LayerMask::Of(0));
    // The control: it starts at the same height with no exception and must land, which shows that
    // the others fell because of their settings.
    Rigidbody* normal = DynamicBox("Normal", Vector3(0, 0.6f, -3), Vector3::one(), 1);
    // 1 s, time enough to fall about 5 m through the ground.
    Step(50);
    EXPECT_LT(ghost->position().y, -1.0f);
    EXPECT_LT(pair->position().y, -1.0f);
    EXPECT_LT(excluded->position().y, -1.0f);
    EXPECT_NEAR(normal->position().y, 0.5f, 0.05f);
    EXPECT_TRUE(engine::Physics::GetIgnoreLayerCollision(12, 0));
}

TEST_F(MessagesTest, BouncinessComesFromTheSharedMaterials) {
    engine::Physics::SetGravity(Vector3::zero());
    auto rubber = std::make_shared<engine::PhysicMaterial>("Rubber");
    rubber->bounciness = 1.0f;
    // Maximum takes the larger bounciness of the two, so the wall's plain material cannot weaken
    // the bounce.
    rubber->bounceCombine = engine::PhysicMaterialCombine::Maximum;
    StaticBox("Wall", Vector3(0, 0, 5), Vector3(10, 10, 1));
    Rigidbody* ball = DynamicBox("Ball", Vector3::zero(), Vector3::one(), 1);
    ball->GetComponent<BoxCollider>()->SetSharedMaterial(rubber);
    ball->SetVelocity(Vector3(0, 0, 5));
    // The ball meets the wall's face after 4 m, about 40 steps at 5 m/s, and has 20 left to fly
    // back.
    Step(60);
    EXPECT_LT(ball->velocity().z, -4.0f);
}

// When two materials ask for different modes, the stronger one decides: Average gives way to
// Minimum, Minimum to Multiply and Multiply to Maximum. The frictions 0.2 and 0.8 give a different
// result for each: 0.5, 0.2, 0.16 and 0.8.
TEST(PhysicMaterialTest, CombineModesFollowTheirPriority) {
    engine::PhysicMaterial a, b;
    a.dynamicFriction = 0.2f;
    b.dynamicFriction = 0.8f;
    EXPECT_FLOAT_EQ(engine::PhysicMaterial::CombineFriction(&a, &b), 0.5f);
    b.frictionCombine = engine::PhysicMaterialCombine::Minimum;
    EXPECT_FLOAT_EQ(engine::PhysicMaterial::CombineFriction(&a, &b), 0.2f);
    a.frictionCombine = engine::PhysicMaterialCombine::Multiply;
    EXPECT_FLOAT_EQ(engine::PhysicMaterial::CombineFriction(&a, &b), 0.16f);
    b.frictionCombine = engine::PhysicMaterialCombine::Maximum;
    EXPECT_FLOAT_EQ(engine::PhysicMaterial::CombineFriction(&a, &b), 0.8f);
    // A missing material counts as the default one, with a friction of 0.6.
    EXPECT_FLOAT_EQ(engine::PhysicMaterial::CombineFriction(nullptr, nullptr), 0.6f);
}

}  // namespace
