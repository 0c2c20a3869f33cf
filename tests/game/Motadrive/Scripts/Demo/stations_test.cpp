/*
 * Leaves a vehicle standing in a trigger box that carries both a gas and a repair station, and
 * checks what staying and entering do. Each test calls Build itself before running the world.
 */
#include <gtest/gtest.h>

#include "../TriggerTestSupport.h"
#include "engine/core/Time.h"

#include "Motadrive/Scripts/Demo/MOTA_GasStation.h"
#include "Motadrive/Scripts/Demo/MOTA_RepairStation.h"

using namespace engine;
using vehicle_test::TriggerTest;

namespace {

class StationsTest : public TriggerTest {
  protected:
    MOTA_GasStation* gas = nullptr;
    MOTA_RepairStation* repair = nullptr;
    void Build() {
        GameObject* pad = GameObject::Create("Station");
        auto* box = pad->AddComponent<BoxCollider>();
        box->SetSize({4.0f, 4.0f, 4.0f});
        box->SetIsTrigger(true);
        gas = pad->AddComponent<MOTA_GasStation>();
        repair = pad->AddComponent<MOTA_RepairStation>();
    }
};

TEST_F(StationsTest, TenSecondsOnThePadFillTenUnitsOnceForAllTheVehiclesColliders) {
    Build();
    world.Frame();  // the tank counts what it holds at start as full
    tank->fuelTankCapacity = 20.0f;
    world.RunFor(10.0f);  // the body's box and its sensor both stay in the trigger
    // One unit a second: 20 plus 10 makes 30. Counting both colliders would give 40.
    EXPECT_NEAR(tank->fuelTankCapacity, 30.0f, 0.05f);
    // Forty more seconds would reach 70, so the limit of 60 has to cut in.
    world.RunFor(40.0f);
    EXPECT_FLOAT_EQ(tank->fuelTankCapacity, 60.0f) << "never beyond a full tank";
}

TEST_F(StationsTest, AVehicleWithoutDamagePartOrTankIsNotRefuelled) {
    Build();
    Object::DestroyImmediate(damage);
    world.Frame();
    tank->fuelTankCapacity = 20.0f;
    world.RunFor(2.0f);
    EXPECT_FLOAT_EQ(tank->fuelTankCapacity, 20.0f);
    // Called directly with a collider that is no vehicle's and with null; both must return
    // quietly.
    gas->OnTriggerStay(stranger);
    gas->OnTriggerStay(nullptr);
}

TEST_F(StationsTest, DrivingOntoTheRepairPadAsksForOneRepair) {
    Build();
    world.RunFor(0.1f);
    EXPECT_TRUE(damage->repairNow);
    // Cleared by hand so that a second request would show.
    damage->repairNow = false;
    world.RunFor(1.0f);
    EXPECT_FALSE(damage->repairNow) << "only on entry";
    repair->OnTriggerEnter(stranger);
    EXPECT_FALSE(damage->repairNow);
}

}  // namespace
