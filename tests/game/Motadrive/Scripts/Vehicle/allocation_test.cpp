/*
 * Spawns the city bus on a road, drives it for three seconds with throttle and steering held, then
 * calls the fixed step and frame update of its behaviours by hand and expects the allocation count
 * to stay the same.
 */
#include <gtest/gtest.h>

#include "AllocationCounter.h"

#include "../CityBusTestSupport.h"
#include "../VehicleTestSupport.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"

namespace {

using namespace engine;
using vehicle_test::VehicleTest;

TEST_F(VehicleTest, TheBusPartsAllocateNothingPerStepOrFrame) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    city_bus_test::LayRoad({60.0f, 1.0f, 400.0f}, grounds->frictions[0].groundMaterial);
    MOTA_CarController* bus = city_bus_test::SpawnCityBus({0.0f, 0.6f, 0.0f});
    ASSERT_NE(bus, nullptr);
    GameObject* object = bus->gameObject();
    world.RunFor(1.0f);
    bus->SetEngine(true);
    // The player's pedals, as the input manager would hand them to the bus.
    auto pedals = std::make_shared<MOTA_Inputs>();
    pedals->throttleInput = 1.0f;
    pedals->steerInput = 0.5f;
    MOTA_InputManager::Instance()->OverrideInputs(pedals);
    world.RunFor(3.0f);
    // The list is built before the first count because filling a vector allocates. The loops below
    // call the parts directly, so allocations by the world's own stepping stay out of the
    // difference.
    const std::vector<Behaviour*> parts = object->GetComponentsInChildren<Behaviour>(true);

    const long before = testing_support::AllocationCount();
    for (int i = 0; i < 50; ++i) {
        for (Behaviour* part : parts) part->FixedUpdate();
        for (Behaviour* part : parts) part->Update();
    }
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
}

}  // namespace
