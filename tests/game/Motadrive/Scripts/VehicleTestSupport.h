#pragma once
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

namespace vehicle_test {

/// A part of type T on a new direct child of `parent`.
template <class T>
T* AddPart(engine::Transform* parent, const char* name = "Part") {
    return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

/// A wheel part with its engine wheel collider at a local position under `axle`; the model is
/// a bare object so the part stays enabled.
inline MOTA_WheelCollider* AddWheel(engine::Transform* axle, const engine::Vector3& local,
                                    const char* name = "Wheel") {
    engine::GameObject* wheel = engine::GameObject::Create(name, axle);
    wheel->transform()->SetLocalPosition(local);
    wheel->AddComponent<engine::WheelCollider>();
    auto* part = wheel->AddComponent<MOTA_WheelCollider>();
    part->wheelModel = engine::GameObject::Create(std::string(name) + "_Model")->transform();
    return part;
}

/// An axle with two wheels at x = ±0.8 and the given z, under the axle manager.
inline MOTA_Axle* AddAxle(MOTA_Axles* manager, float z, const char* name = "Axle") {
    auto* axle = AddPart<MOTA_Axle>(manager->transform(), name);
    axle->leftWheelCollider = AddWheel(axle->transform(), {-0.8f, 0.0f, z}, "Wheel_L");
    axle->rightWheelCollider = AddWheel(axle->transform(), {0.8f, 0.0f, z}, "Wheel_R");
    return axle;
}

/// Each test starts from the shipped assets and leaves them as it found them.
class VehicleTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        settings = MOTA_Settings::Instance();
        grounds = MOTA_GroundMaterials::Instance();
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(grounds, nullptr);
        savedSettings = MOTA_Settings::instance;
        savedGrounds = MOTA_GroundMaterials::instance;
        settingsBackup = {settings->behaviorSelectedIndex,   settings->overrideBehavior,
                          settings->behaviorTypes,           settings->mobileController,
                          settings->mobileControllerEnabled, settings->multithreading,
                          settings->useFixedWheelColliders};
        groundsBackup.frictions = grounds->frictions;
        groundsBackup.terrainFrictions = grounds->terrainFrictions;
    }
    void TearDown() override {
        MOTA_Settings::instance = savedSettings;
        MOTA_GroundMaterials::instance = savedGrounds;
        CopyBack(*savedSettings, settingsBackup);
        savedGrounds->frictions = groundsBackup.frictions;
        savedGrounds->terrainFrictions = groundsBackup.terrainFrictions;
    }

    /// A bare vehicle root with its hub and rigid body, awake, outside any scene builder.
    MOTA_CarController* MakeVehicle(const char* name = "Vehicle") {
        engine::GameObject* root = engine::GameObject::Create(name);
        root->AddComponent<engine::Rigidbody>();
        return root->AddComponent<MOTA_CarController>();
    }
    /// The same vehicle floating: without gravity only the test and the vehicle's parts move it.
    MOTA_CarController* MakeFloatingVehicle(const char* name = "Vehicle") {
        MOTA_CarController* vehicle = MakeVehicle(name);
        vehicle->GetComponent<engine::Rigidbody>()->SetUseGravity(false);
        return vehicle;
    }

    MOTA_Settings* settings = nullptr;
    MOTA_GroundMaterials* grounds = nullptr;

  private:
    struct SettingsValues {
        int behaviorSelectedIndex;
        bool overrideBehavior;
        std::vector<MOTA_Settings::BehaviorType> behaviorTypes;
        MOTA_Settings::MobileController mobileController;
        bool mobileControllerEnabled;
        bool multithreading;
        bool useFixedWheelColliders;
    };
    static void CopyBack(MOTA_Settings& s, const SettingsValues& v) {
        s.behaviorSelectedIndex = v.behaviorSelectedIndex;
        s.overrideBehavior = v.overrideBehavior;
        s.behaviorTypes = v.behaviorTypes;
        s.mobileController = v.mobileController;
        s.mobileControllerEnabled = v.mobileControllerEnabled;
        s.multithreading = v.multithreading;
        s.useFixedWheelColliders = v.useFixedWheelColliders;
    }
    std::shared_ptr<MOTA_Settings> savedSettings;
    std::shared_ptr<MOTA_GroundMaterials> savedGrounds;
    SettingsValues settingsBackup{};
    struct {
        std::vector<MOTA_GroundMaterials::GroundMaterialFrictions> frictions;
        std::vector<MOTA_GroundMaterials::TerrainFrictions> terrainFrictions;
    } groundsBackup;
};

}  // namespace vehicle_test
