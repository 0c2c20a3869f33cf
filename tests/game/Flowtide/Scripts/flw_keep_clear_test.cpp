#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "TrafficTest.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "traffic/KeepClearBox.h"

#include "Flowtide/Scripts/FLW_KeepClear.h"
#include "Flowtide/Scripts/FLW_TrafficLight.h"

namespace {

using engine::Vector3;
using traffic_test::WaypointOf;

constexpr float kCrossingHalfWidth = 4.0f;  ///< m either side of the north road, x = 0
constexpr float kExitLength = 10.0f;        ///< m

class KeepClearTest : public traffic_test::TrafficTest {
  protected:
    /// The west-east road's light green for good, its stop line kept clear.
    void BuildCrossing() {
        BuildNetwork();
        FLW_TrafficLight* light = network.crossLight;
        light->redTimer = 0.0f;
        light->greenTimer = 1e6f;
        stopLine = light->transform()->position().x;
        keepClear = scenes::AddKeepClear(light, -stopLine + kCrossingHalfWidth, kExitLength);
    }

    /// A heavy crate standing in the west-east lane `x` m along, a car length past the crossing.
    engine::GameObject* Crate(float x) {
        engine::GameObject* crate = engine::GameObject::Create("Crate");
        crate->transform()->SetPosition({x, 0.75f, 0.0f});
        crate->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.5f, 2.0f});
        crate->AddComponent<engine::Rigidbody>()->SetMass(1000.0f);
        return crate;
    }

    float stopLine = 0.0f;  ///< m, x
    FLW_KeepClear* keepClear = nullptr;
};

// Queued up to a vehicle that stands just past a crossing, a car would stand across the cross
// road, and when the lights change the cross traffic would wait on it, and it on them.
TEST_F(KeepClearTest, ACarWaitsAtTheLineWhileTheCrossingsFarSideIsFullAndGoesOnceThereIsRoom) {
    BuildCrossing();
    engine::GameObject* crate = Crate(kCrossingHalfWidth + 3.0f);
    FLW_CarController* car = PlaceCar(WaypointOf(manager, 1, 1));
    auto inCrossing = [&] {
        const float x = car->transform()->position().x;
        return x + car->bounds.front > -kCrossingHalfWidth &&
               x + car->bounds.rear < kCrossingHalfWidth;
    };
    bool entered = false;
    for (int i = 0; i < 60 * 25; ++i) {
        world.Frame();
        entered = entered || inCrossing();
    }
    EXPECT_FALSE(entered);
    EXPECT_TRUE(keepClear->ExitBlocked());
    EXPECT_LT(car->transform()->position().x + car->bounds.front, stopLine);
    EXPECT_GT(car->transform()->position().x + car->bounds.front, stopLine - 6.0f);
    EXPECT_LT(car->currentSpeed, 1.0f);
    EXPECT_TRUE(car->stoppedForReason) << "a car waiting for room is not stuck: it never backs up";

    crate->SetActive(false);
    EXPECT_TRUE(RunUntil(10.0f, [&] { return car->transform()->position().x > 20.0f; }));
    EXPECT_FALSE(keepClear->ExitBlocked());
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
