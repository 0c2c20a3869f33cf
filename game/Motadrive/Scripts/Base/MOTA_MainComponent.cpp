#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Interface/IMOTA_Component.h"
#include "Motadrive/Scripts/Interface/IMOTA_UpgradeComponent.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

MOTA_Settings* MOTA_MainComponent::MOTASettings() {
    if (!_MOTASettings) _MOTASettings = MOTA_Settings::Instance();
    return _MOTASettings.get();
}

MOTA_GroundMaterials* MOTA_MainComponent::MOTAGroundMaterials() {
    if (!_MOTAGroundMaterials) _MOTAGroundMaterials = MOTA_GroundMaterials::Instance();
    return _MOTAGroundMaterials.get();
}

MOTA_CarController* MOTA_MainComponent::CarController() {
    if (!_carController) _carController = GetComponent<MOTA_CarController>();
    return _carController.get();
}

Rigidbody* MOTA_MainComponent::Rigid() {
    if (!_rigid) _rigid = GetComponent<Rigidbody>();
    return _rigid.get();
}

void MOTA_MainComponent::SetCarController(MOTA_CarController* value) {
    _carController = value;
}
void MOTA_MainComponent::SetRigid(Rigidbody* value) {
    _rigid = value;
}

void MOTA_MainComponent::GetAllComponents() {
    _carController = dynamic_cast<MOTA_CarController*>(this);
    CarController();
    Rigid();
    Engine();
    Clutch();
    Gearbox();
    Differential();
    AxleManager();
    FrontAxle();
    RearAxle();
    AllWheelColliders();
    AeroDynamics();
    Inputs();
    Audio();
    Lights();
    Stability();
    Damage();
    Particles();
    Customizer();
    LOD();
    OtherAddonsManager();
    PoweredAxles();
    BrakedAxles();
    SteeredAxles();
    HandbrakedAxles();

    components.clear();
    for (IMOTA_Component* c : GetComponentsInChildren<IMOTA_Component>(true))
        components.emplace_back(c);
    upgradeComponents.clear();
    for (IMOTA_UpgradeComponent* c : GetComponentsInChildren<IMOTA_UpgradeComponent>(true))
        upgradeComponents.emplace_back(c);

    MOTA_CarController* hub = CarController();
    for (const auto& c : components)
        if (IMOTA_Component* part = c.get()) part->Initialize(hub);
    for (const auto& c : upgradeComponents)
        if (IMOTA_UpgradeComponent* upgrade = c.get()) upgrade->Initialize(hub);
}

void MOTA_MainComponent::ResetVehicle() {
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    hub->engineRPM = 0.0f;
    hub->currentGear = 0;
    hub->currentGearRatio = 1.0f;
    hub->lastGearRatio = 1.0f;
    hub->differentialRatio = 1.0f;
    hub->speed = 0.0f;
    hub->wheelRPM2Speed = 0.0f;
    hub->tractionWheelRPM2EngineRPM = 0.0f;
    hub->targetWheelSpeedForCurrentGear = 0.0f;
    hub->maximumSpeed = 0.0f;
    hub->producedEngineTorque = 0.0f;
    hub->producedGearboxTorque = 0.0f;
    hub->producedDifferentialTorque = 0.0f;
    hub->direction = 1;
    hub->engineStarting = false;
    hub->engineRunning = false;
    hub->shiftingNow = false;
    hub->reversingNow = false;
    hub->steerAngle = 0.0f;
    hub->fuelInput_V = hub->throttleInput_V = hub->brakeInput_V = hub->steerInput_V = 0.0f;
    hub->handbrakeInput_V = hub->clutchInput_V = hub->gearInput_V = hub->nosInput_V = 0.0f;
    hub->throttleInput_P = hub->brakeInput_P = hub->steerInput_P = 0.0f;
    hub->handbrakeInput_P = hub->clutchInput_P = hub->nosInput_P = 0.0f;
    hub->lowBeamLights = hub->highBeamLights = false;
    hub->indicatorsLeftLights = hub->indicatorsRightLights = hub->indicatorsAllLights = false;
}
