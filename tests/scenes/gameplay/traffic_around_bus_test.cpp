#include "../PlaythroughTest.h"

#include <algorithm>
#include <limits>

#include "engine/core/Transform.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "_Template/Scripts/GamePlayManager.h"

using namespace engine;

namespace playthrough_test {

namespace {

// The spawner places its cars on the lanes round the player; the bus parked at the depot stands
// on such a lane, so it must keep them away, or a car appears inside it and throws it.
TEST_F(PlaythroughTest, TheSpawnerPlacesNoCarOnTheParkedBus) {
    scene.trafficCars = 60;
    SceneManager::LoadScene(2);
    ASSERT_TRUE(RunUntil([] { return GamePlayManager::Instance() != nullptr; }, 5.0f));
    StartTheBus();
    const Transform* parked = bus->transform();
    RunFor(0.5f);  // the bus settles on its springs
    const float restHeight = parked->position().y;
    float highest = restHeight;
    float nearest = std::numeric_limits<float>::max();
    int cars = 0;
    RunUntil(
        [&] {
            cars = 0;
            for (FLW_CarController* car : Object::FindObjectsOfType<FLW_CarController>()) {
                ++cars;
                nearest = std::min(
                    nearest, Vector3::Distance(car->transform()->position(), parked->position()));
            }
            highest = std::max(highest, parked->position().y);
            return false;
        },
        8.0f);
    EXPECT_GT(cars, 10) << "the traffic is out";
    EXPECT_GT(nearest, 8.0f) << "a traffic car came within the bus's length";
    EXPECT_LT(highest - restHeight, 0.3f) << "the parked bus was thrown";
}

}  // namespace

}  // namespace playthrough_test
