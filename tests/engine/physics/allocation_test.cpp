#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "AllocationCounter.h"
#include "PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

class RecordingNothing : public engine::Behaviour {
  public:
    int messages = 0;
    void OnTriggerStay(engine::Collider*) override { ++messages; }
    void OnCollisionStay(const engine::Collision&) override { ++messages; }
};

using AllocationTest = testing_support::WorldTest;

TEST_F(AllocationTest, ASteadyStepWithContactsTriggersAndWheelsAllocatesNothing) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    Ground();
    BoxCollider* zone = StaticBox("Zone", Vector3(0, 1, 0), Vector3(40, 2, 40));
    zone->SetIsTrigger(true);
    // Crates resting on the ground and in the zone: collision and trigger stays every step.
    std::vector<RecordingNothing*> listeners;
    for (int i = 0; i < 6; ++i) {
        Rigidbody* crate =
            DynamicBox("Crate", Vector3(3.0f * static_cast<float>(i), 0.5f, 8), Vector3::one(), 50);
        listeners.push_back(crate->gameObject()->AddComponent<RecordingNothing>());
    }
    Vehicle bus = MakeVehicle(Vector3(0, 1.4f, -8));
    for (WheelCollider* w : bus.wheels) w->motorTorque = 500.0f;
    auto& physics = world.System<engine::PhysicsWorld>();
    for (int i = 0; i < 100; ++i) physics.FixedStep(0.02f);

    const long before = testing_support::AllocationCount();
    for (int i = 0; i < 50; ++i) physics.FixedStep(0.02f);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
    for (RecordingNothing* l : listeners) EXPECT_GT(l->messages, 0);
}

TEST_F(AllocationTest, AWarmStepWithWheelsOnWorkerThreadsAllocatesNothing) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    Ground();
    std::vector<Vehicle> vehicles;
    for (int i = 0; i < 8; ++i) {
        vehicles.push_back(MakeVehicle(Vector3(12.0f * static_cast<float>(i), 1.4f, 0)));
        for (WheelCollider* w : vehicles.back().wheels) w->motorTorque = 500.0f;
    }
    auto& physics = world.System<engine::PhysicsWorld>();
    physics.SetStepThreads(4);
    for (int i = 0; i < 100; ++i) physics.FixedStep(0.02f);

    const long before = testing_support::AllocationCount();
    for (int i = 0; i < 50; ++i) physics.FixedStep(0.02f);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
}

// A traffic pool builds its cars at load and switches them off at once, before any step; a car
// first switched on long afterwards, whose sensing box its script added after the body woke,
// steps in a warm world without allocating.
TEST_F(AllocationTest, APooledVehicleFirstSwitchedOnInAWarmWorldAllocatesNothing) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    Ground();
    auto pooled = [](Vector3 at) {
        Vehicle v = MakeVehicle(at);
        auto* sensor =
            GameObject::Create("Sensor", v.body->transform())->AddComponent<BoxCollider>();
        sensor->SetIsTrigger(true);
        sensor->SetSize(Vector3(2, 2, 6));
        v.body->gameObject()->SetActive(false);
        return v;
    };
    Vehicle first = pooled(Vector3(0, 1.4f, 0));
    Vehicle second = pooled(Vector3(12, 1.4f, 0));
    Vehicle later = pooled(Vector3(24, 1.4f, 0));
    auto& physics = world.System<engine::PhysicsWorld>();
    first.body->gameObject()->SetActive(true);
    second.body->gameObject()->SetActive(true);
    for (int i = 0; i < 100; ++i) physics.FixedStep(0.02f);
    second.body->gameObject()->SetActive(false);
    for (int i = 0; i < 10; ++i) physics.FixedStep(0.02f);

    later.body->gameObject()->SetActive(true);
    for (WheelCollider* w : later.wheels) w->motorTorque = 500.0f;
    const long before = testing_support::AllocationCount();
    for (int i = 0; i < 50; ++i) physics.FixedStep(0.02f);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
    EXPECT_GT(later.body->position().z, 0.1f);
}

TEST_F(AllocationTest, PairsThatComeAndGoAndATriggerResizedEachStepAllocateNothingOnceWarm) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    Ground();
    // Paddles rise and fall onto resting crates out of step with each other, so the touching
    // pairs change in number and kind every few steps; each carries a trigger that changes its
    // size each step, as a car's sensing box does with its speed.
    struct Paddle {
        Rigidbody* body;
        BoxCollider* sensor;
        float phase;
    };
    std::vector<Paddle> paddles;
    for (int i = 0; i < 5; ++i) {
        const float x = 3.0f * static_cast<float>(i);
        DynamicBox("Crate", Vector3(x, 0.5f, 0), Vector3::one(), 50);
        Rigidbody* paddle = DynamicBox("Paddle", Vector3(x, 1.3f, 0), Vector3(1, 0.2f, 1), 10);
        paddle->SetIsKinematic(true);
        auto* sensor =
            engine::GameObject::Create("Sensor", paddle->transform())->AddComponent<BoxCollider>();
        sensor->SetIsTrigger(true);
        paddles.push_back({paddle, sensor, 0.7f * static_cast<float>(i)});
    }
    auto& physics = world.System<engine::PhysicsWorld>();
    int step = 0;
    auto run = [&](int steps) {
        for (int i = 0; i < steps; ++i, ++step) {
            const float t = 0.02f * static_cast<float>(step);
            for (Paddle& p : paddles) {
                const Vector3 at = p.body->transform()->position();
                // Period 2 s; the paddle's underside dips 2 cm into the crate's top.
                const float y = 1.24f + 0.16f * std::sin(3.14159265f * t + p.phase);
                p.body->MovePosition(Vector3(at.x, y, at.z));
                p.sensor->SetSize(Vector3(1, 1, 1.0f + static_cast<float>(step % 4)));
            }
            physics.FixedStep(0.02f);
        }
    };
    run(300);

    const long before = testing_support::AllocationCount();
    run(100);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
}

}  // namespace
