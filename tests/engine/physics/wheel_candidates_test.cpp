#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PhysicsScene.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;
using engine::WheelHit;

namespace {

// A vehicle keeps what its wheels may hit between steps; whatever changes under it after it
// has settled, each wheel must stand on what a fresh look would find.
struct GroundChange {
    const char* what;
    std::function<void()> before;  ///< laid out with the scene
    std::function<void(Vehicle&)> after;
    const char* frontLeftStandsOn;
};

constexpr float kWheelX = -1.1f;  ///< m, the front left wheel of MakeVehicle's spacing
constexpr float kWheelZ = 3.0f;   ///< m

const GroundChange kChanges[] = {
    {"a step laid under a wheel", [] {},
     [](Vehicle&) { StaticBox("Step", Vector3(kWheelX, 0.05f, kWheelZ), Vector3(1, 0.1f, 1)); },
     "Step"},
    {"a plate moved in under a wheel",
     [] { StaticBox("Plate", Vector3(60, 0.05f, 0), Vector3(1, 0.1f, 1)); },
     [](Vehicle&) {
         engine::GameObject::Find("Plate")->transform()->SetPosition(
             Vector3(kWheelX, 0.05f, kWheelZ));
     },
     "Plate"},
    {"the step under a wheel taken away",
     [] { StaticBox("Step", Vector3(kWheelX, 0.05f, kWheelZ), Vector3(1, 0.1f, 1)); },
     [](Vehicle&) { engine::Object::DestroyImmediate(engine::GameObject::Find("Step")); },
     "Ground"},
    {"a crate pushed under a wheel", [] {},
     [](Vehicle&) {
         DynamicBox("Crate", Vector3(kWheelX, 0.1f, kWheelZ), Vector3(1, 0.2f, 1), 50);
     },
     "Crate"},
    {"the vehicle put down on a plate far away",
     [] { StaticBox("Far", Vector3(100 + kWheelX, 0.05f, kWheelZ), Vector3(1, 0.1f, 1)); },
     [](Vehicle& v) { v.body->transform()->SetPosition(Vector3(100, 1.4f, 0)); }, "Far"},
};

using WheelCandidatesTest = testing_support::WorldTest;

TEST_F(WheelCandidatesTest, WheelsStandOnWhatChangedUnderThem) {
    for (const GroundChange& change : kChanges) {
        SCOPED_TRACE(change.what);
        engine::World world;
        Ground();
        change.before();
        Vehicle v = MakeVehicle(Vector3(0, 1.4f, 0));
        auto& physics = world.System<engine::PhysicsWorld>();
        for (int i = 0; i < 100; ++i) physics.FixedStep(0.02f);
        change.after(v);
        for (int i = 0; i < 10; ++i) physics.FixedStep(0.02f);
        WheelHit hit;
        ASSERT_TRUE(v.wheels[0]->GetGroundHit(hit));
        ASSERT_TRUE(hit.collider);
        EXPECT_EQ(hit.collider->gameObject()->name, change.frontLeftStandsOn);
    }
}

TEST_F(WheelCandidatesTest, OfTwoGroundsAtTheSameHeightTheWheelTakesTheFirstMade) {
    // Two plates in the same place: which one the broadphase lists first must not matter.
    Ground();
    StaticBox("First", Vector3(kWheelX, 0.05f, kWheelZ), Vector3(1, 0.1f, 1));
    StaticBox("Second", Vector3(kWheelX, 0.05f, kWheelZ), Vector3(1, 0.1f, 1));
    Vehicle v = MakeVehicle(Vector3(0, 1.4f, 0));
    auto& physics = world.System<engine::PhysicsWorld>();
    for (int i = 0; i < 50; ++i) physics.FixedStep(0.02f);
    WheelHit hit;
    ASSERT_TRUE(v.wheels[0]->GetGroundHit(hit));
    ASSERT_TRUE(hit.collider);
    EXPECT_EQ(hit.collider->gameObject()->name, "First");
}

}  // namespace
