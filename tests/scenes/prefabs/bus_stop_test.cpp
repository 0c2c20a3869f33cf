#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "prefabs/BusStop.h"
#include "prefabs/TrafficLightPost.h"
#include "prefabs/TrafficSmallCar.h"

#include "Flowtide/Scripts/FLW_CarController.h"

using namespace engine;

namespace {

using BusStopTest = testing_support::WorldTest;

// A traffic car's rays see triggers, so that a red light's stop box holds it. The route's
// triggers lie in the same lane and must not: a car would wait before a bus stop for good.
TEST_F(BusStopTest, TrafficRaysPassTheRouteTriggersAndMeetARedLightsStopBox) {
    GameObject* stops = GameObject::Create("BusStopsParent");
    scenes::BuildBusStop({"Stop", "BusStop", {0.0f, 0.0f, 20.0f}, 0}, stops->transform());
    scenes::BuildEndPoint("EndPoint", {0.0f, 0.0f, 40.0f}, stops->transform());
    GameObject* carObject = scenes::BuildTrafficSmallCar();
    carObject->transform()->SetPosition({100.0f, 0.0f, 0.0f});  // clear of the rays
    const FLW_CarController* car = carObject->GetComponent<FLW_CarController>();
    ASSERT_NE(car, nullptr);
    world.RunFrames(2);

    const Vector3 lane{0.0f, 1.0f, 0.0f};
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(lane, Vector3::forward(), hit, 60.0f, car->raycastLayermask,
                                  QueryTriggerInteraction::Collide))
        << "the ray met " << (hit.collider ? hit.collider->gameObject()->name : "");

    GameObject* light = scenes::BuildTrafficLightPost();
    light->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    world.RunFrames(2);
    ASSERT_TRUE(Physics::Raycast(lane, Vector3::forward(), hit, 60.0f, car->raycastLayermask,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject(), light);
}

}  // namespace
