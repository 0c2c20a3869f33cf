#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "TrafficTest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/Rigidbody.h"

namespace {

using engine::Vector3;
using traffic_test::WaypointOf;

class SensingTest : public traffic_test::TrafficTest {
  protected:
    /// A car on the cross road that does not look ahead, held in the air so nothing but the
    /// test moves it.
    FLW_CarController* Car() {
        BuildNetwork();
        FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
        car->useRaycasts = false;
        car->Rigid()->SetUseGravity(false);
        return car;
    }

    /// One physics step of the car at `kmh` straight ahead.
    void Step(FLW_CarController* car, float kmh, float desired) {
        car->Rigid()->SetVelocity(car->transform()->forward() * (kmh / 3.6f));
        car->desiredSpeed = desired;
        car->FixedUpdate();
    }
};

TEST_F(SensingTest, PedalsFollowTheDesiredSpeed) {
    struct Case {
        float kmh, desired, throttle, brake;
    };
    const Case cases[] = {
        {30.0f, 60.0f, 0.5f, 0.0f},  // half way there: half throttle
        {5.7f, 6.0f, 0.1f, 0.0f},    // creeping off: never below 0.1
        {70.0f, 50.0f, 0.0f, 1.0f},  // too fast: full brake
        {20.0f, 40.0f, 0.5f, 0.0f},
    };
    FLW_CarController* car = Car();
    for (const Case& c : cases) {
        car->steerInput = 0.0f;
        car->brakeInputRaw = 0.0f;
        car->gearShiftingNow = false;
        car->raycastHitDistance = 0.0f;
        Step(car, c.kmh, c.desired);
        EXPECT_NEAR(car->throttleInputRaw, c.throttle, 1e-3f) << c.kmh << " km/h for " << c.desired;
        EXPECT_NEAR(car->brakeInputRaw, c.brake, 1e-3f) << c.kmh << " km/h for " << c.desired;
    }
}

TEST_F(SensingTest, AnObstacleHalfWayDownTheRayBrakesByHalf) {
    FLW_CarController* car = Car();
    car->steerInput = 0.0f;
    car->brakeInputRaw = 0.0f;
    car->raycastHitDistance = car->raycastDistance * 0.5f;
    Step(car, 30.0f, 60.0f);
    EXPECT_NEAR(car->brakeInputRaw, 0.5f, 1e-3f);
    EXPECT_NEAR(car->throttleInputRaw, 0.0f, 1e-3f);  // 0.5 lowered by 0.5
}

TEST_F(SensingTest, SteersTowardTheNavigatorAtFullLockFrom35Degrees) {
    FLW_CarController* car = Car();
    car->navigator->SetLocalEulerAngles({0.0f, 20.0f, 0.0f});
    car->FixedUpdate();
    EXPECT_NEAR(car->steerInputRaw, 20.0f / 35.0f, 1e-3f);
    car->navigator->SetLocalEulerAngles({0.0f, -50.0f, 0.0f});
    car->FixedUpdate();
    EXPECT_NEAR(car->steerInputRaw, -50.0f / 35.0f, 1e-3f);
    world.Frame();  // the frame's clamp brings it to full lock
    EXPECT_GE(car->steerInputRaw, -1.0f);
}

TEST_F(SensingTest, AHitOnTheIgnoreRaycastLayerNeitherBrakesNorStops) {
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    sign->SetLayer(engine::LayerMask::NameToLayer("Ignore Raycast"));
    sign->transform()->SetPosition(car->transform()->position() + Vector3(0.0f, 0.6f, 4.0f));
    sign->AddComponent<engine::BoxCollider>()->SetSize({6.0f, 2.0f, 0.5f});
    world.RunFor(0.5f);
    EXPECT_EQ(car->raycastHitDistance, 0.0f);
    EXPECT_FALSE(car->stoppedForReason);
}

TEST_F(SensingTest, NearbyCarsAreTheOnesCloseAhead) {
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    FLW_CarController* ahead = PlaceCar(WaypointOf(manager, 1, 1));
    ahead->transform()->SetPosition(car->transform()->position() + Vector3(10.0f, 0.0f, 0.0f));
    FLW_CarController* behind = PlaceCar(WaypointOf(manager, 1, 1));
    behind->transform()->SetPosition(car->transform()->position() + Vector3(-10.0f, 0.0f, 0.0f));
    world.Frame();
    ASSERT_EQ(car->closerVehicles.size(), 1u);
    EXPECT_EQ(car->closerVehicles[0].get(), ahead);
}

TEST_F(SensingTest, NearbyCarsAreFoundWhereverTheGroupStands) {
    // Cars are looked for in squares of the ground: shifting the group across the squares'
    // edges must change neither who is near nor their order.
    BuildNetwork();
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    struct Other {
        Vector3 offset;  ///< m from the car, whose forward is +x
        bool near;
    };
    const Other layout[] = {
        {{14.0f, 0.0f, 0.0f}, true},    // ahead, inside 15 m
        {{10.0f, 0.0f, 10.0f}, true},   // ahead to the side, 14.1 m
        {{16.0f, 0.0f, 0.0f}, false},   // ahead, too far
        {{-5.0f, 0.0f, 0.0f}, false},   // behind
        {{3.0f, 0.0f, -14.5f}, true},   // ahead to the other side, 14.8 m
        {{-14.0f, 0.0f, 4.0f}, false},  // behind, across a square
    };
    std::vector<FLW_CarController*> others;
    for (std::size_t i = 0; i < std::size(layout); ++i)
        others.push_back(PlaceCar(WaypointOf(manager, 1, 1)));
    const Vector3 base = car->transform()->position();
    for (float shift : {0.0f, 3.7f, 7.4f, 11.1f, 14.8f, -300.0f, -303.7f, -311.1f}) {
        SCOPED_TRACE(shift);
        const Vector3 at = base + Vector3(shift, 0.0f, shift);
        car->transform()->SetPosition(at);
        std::vector<FLW_CarController*> expected;
        for (std::size_t i = 0; i < std::size(layout); ++i) {
            others[i]->transform()->SetPosition(at + layout[i].offset);
            if (layout[i].near) expected.push_back(others[i]);
        }
        world.Frame();
        std::vector<FLW_CarController*> found;
        for (const auto& near : car->closerVehicles) found.push_back(near.get());
        EXPECT_EQ(found, expected);
    }
}

}  // namespace
