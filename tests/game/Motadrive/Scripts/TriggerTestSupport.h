/*
 * Builds a vehicle whose parts sit on child objects of one root with a single rigidbody, plus a
 * separate crate far away along x. Derived tests reach the pieces through the raw pointers, which
 * SetUp fills after the base fixture has been set up.
 */
#pragma once
#include "VehicleTestSupport.h"
#include "engine/core/World.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

namespace vehicle_test {

/// A floating vehicle with a solid box, a sensor trigger, an add-ons holder with a fuel tank
/// and a damage part, and a world trigger to drive into.
class TriggerTest : public VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // The scope lasts until SetUp returns, so the whole hierarchy is assembled inside it.
        engine::BuildScope authoring;
        engine::GameObject* root = engine::GameObject::Create("Vehicle");
        body = root->AddComponent<engine::Rigidbody>();
        // There is no ground here, so with gravity on the body would fall as soon as frames are
        // stepped.
        body->SetUseGravity(false);
        solid = root->AddComponent<engine::BoxCollider>();
        hub = root->AddComponent<MOTA_CarController>();
        engine::GameObject* sensorObject = engine::GameObject::Create("Sensor", root->transform());
        sensor = sensorObject->AddComponent<engine::BoxCollider>();
        sensor->SetIsTrigger(true);
        auto* addons = AddPart<MOTA_OtherAddons>(root->transform(), "Addons");
        tank = AddPart<MOTA_FuelTank>(addons->transform(), "Tank");
        damage = AddPart<MOTA_Damage>(root->transform(), "Damage");
        engine::GameObject* crate = engine::GameObject::Create("Crate");
        // At 100 units the crate starts clear of the vehicle, so contact happens only when a test
        // arranges it.
        crate->transform()->SetPosition({100.0f, 0.0f, 0.0f});
        stranger = crate->AddComponent<engine::BoxCollider>();
    }
    engine::Rigidbody* body = nullptr;
    engine::BoxCollider* solid = nullptr;
    engine::BoxCollider* sensor = nullptr;
    engine::BoxCollider* stranger = nullptr;
    MOTA_CarController* hub = nullptr;
    MOTA_FuelTank* tank = nullptr;
    MOTA_Damage* damage = nullptr;
};

}  // namespace vehicle_test
