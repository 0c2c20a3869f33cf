#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include "Motadrive/Scripts/Audio/MOTA_Audio.h"
#include "Motadrive/Scripts/Base/MOTA_TryGetComponentInChildren.h"
#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/Interface/IMOTA_Component.h"
#include "Motadrive/Scripts/Interface/IMOTA_UpgradeComponent.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Clutch.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lod.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using namespace engine;

namespace {
/// The lazy rule of every part getter: a live cache is returned, otherwise the first direct
/// child carrying the part is looked up and stored (none included).
template <class T>
T* ChildPart(Ref<T>& cache, const GameObject* root) {
    if (!cache) cache = MOTA_TryGetComponentInChildren::Get<T>(root);
    return cache.get();
}
}  // namespace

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

MOTA_Input* MOTA_MainComponent::Inputs() {
    return ChildPart(_inputs, gameObject());
}
MOTA_Engine* MOTA_MainComponent::Engine() {
    return ChildPart(_engine, gameObject());
}
MOTA_Clutch* MOTA_MainComponent::Clutch() {
    return ChildPart(_clutch, gameObject());
}
MOTA_Gearbox* MOTA_MainComponent::Gearbox() {
    return ChildPart(_gearbox, gameObject());
}
MOTA_Differential* MOTA_MainComponent::Differential() {
    return ChildPart(_differential, gameObject());
}
MOTA_Axles* MOTA_MainComponent::AxleManager() {
    return ChildPart(_axles, gameObject());
}
MOTA_AeroDynamics* MOTA_MainComponent::AeroDynamics() {
    return ChildPart(_aero, gameObject());
}
MOTA_Audio* MOTA_MainComponent::Audio() {
    return ChildPart(_audio, gameObject());
}
MOTA_Lights* MOTA_MainComponent::Lights() {
    return ChildPart(_lights, gameObject());
}
MOTA_Stability* MOTA_MainComponent::Stability() {
    return ChildPart(_stability, gameObject());
}
MOTA_Damage* MOTA_MainComponent::Damage() {
    return ChildPart(_damage, gameObject());
}
MOTA_Particles* MOTA_MainComponent::Particles() {
    return ChildPart(_particles, gameObject());
}
MOTA_Customizer* MOTA_MainComponent::Customizer() {
    return ChildPart(_customizer, gameObject());
}
MOTA_Lod* MOTA_MainComponent::LOD() {
    return ChildPart(_LOD, gameObject());
}
MOTA_OtherAddons* MOTA_MainComponent::OtherAddonsManager() {
    return ChildPart(_otherAddons, gameObject());
}

void MOTA_MainComponent::SetCarController(MOTA_CarController* value) {
    _carController = value;
}
void MOTA_MainComponent::SetRigid(Rigidbody* value) {
    _rigid = value;
}
void MOTA_MainComponent::SetInputs(MOTA_Input* value) {
    _inputs = value;
}
void MOTA_MainComponent::SetEngine(MOTA_Engine* value) {
    _engine = value;
}
void MOTA_MainComponent::SetClutch(MOTA_Clutch* value) {
    _clutch = value;
}
void MOTA_MainComponent::SetGearbox(MOTA_Gearbox* value) {
    _gearbox = value;
}
void MOTA_MainComponent::SetDifferential(MOTA_Differential* value) {
    _differential = value;
}
void MOTA_MainComponent::SetAxleManager(MOTA_Axles* value) {
    _axles = value;
}
void MOTA_MainComponent::SetAeroDynamics(MOTA_AeroDynamics* value) {
    _aero = value;
}
void MOTA_MainComponent::SetAudio(MOTA_Audio* value) {
    _audio = value;
}
void MOTA_MainComponent::SetLights(MOTA_Lights* value) {
    _lights = value;
}
void MOTA_MainComponent::SetStability(MOTA_Stability* value) {
    _stability = value;
}
void MOTA_MainComponent::SetDamage(MOTA_Damage* value) {
    _damage = value;
}
void MOTA_MainComponent::SetParticles(MOTA_Particles* value) {
    _particles = value;
}
void MOTA_MainComponent::SetCustomizer(MOTA_Customizer* value) {
    _customizer = value;
}
void MOTA_MainComponent::SetLOD(MOTA_Lod* value) {
    _LOD = value;
}
void MOTA_MainComponent::SetOtherAddonsManager(MOTA_OtherAddons* value) {
    _otherAddons = value;
}

MOTA_Axle* MOTA_MainComponent::AxleByLeftWheelZ(bool front) {
    MOTA_Axles* manager = AxleManager();
    if (!manager || manager->Axles().size() < 2) return nullptr;
    MOTA_Axle* best = nullptr;
    float bestZ = 0.0f;
    for (const auto& ref : manager->Axles()) {
        MOTA_Axle* axle = ref.get();
        MOTA_WheelCollider* left = axle ? axle->leftWheelCollider.get() : nullptr;
        // An axle without a left wheel has no position to compare.
        if (!left) continue;
        const float z = left->transform()->localPosition().z;
        // On equal values the later axle wins.
        if (!best || (front ? z >= bestZ : z <= bestZ)) {
            best = axle;
            bestZ = z;
        }
    }
    return best;
}

MOTA_Axle* MOTA_MainComponent::FrontAxle() {
    _axleFront = AxleByLeftWheelZ(true);
    return _axleFront.get();
}

MOTA_Axle* MOTA_MainComponent::RearAxle() {
    _axleRear = AxleByLeftWheelZ(false);
    return _axleRear.get();
}

template <class Flag>
const MOTA_MainComponent::AxleList& MOTA_MainComponent::FilterAxles(AxleList& cache, Flag flag) {
    MOTA_Axles* manager = AxleManager();
    if (!manager || manager->Axles().empty()) return cache;
    cache.clear();
    for (const auto& ref : manager->Axles()) {
        MOTA_Axle* axle = ref.get();
        if (axle && axle->*flag) cache.push_back(ref);
    }
    return cache;
}

const MOTA_MainComponent::AxleList& MOTA_MainComponent::PoweredAxles() {
    return FilterAxles(_poweredAxles, &MOTA_Axle::isPower);
}
const MOTA_MainComponent::AxleList& MOTA_MainComponent::BrakedAxles() {
    return FilterAxles(_brakedAxles, &MOTA_Axle::isBrake);
}
const MOTA_MainComponent::AxleList& MOTA_MainComponent::SteeredAxles() {
    return FilterAxles(_steeredAxles, &MOTA_Axle::isSteer);
}
const MOTA_MainComponent::AxleList& MOTA_MainComponent::HandbrakedAxles() {
    return FilterAxles(_handbrakedAxles, &MOTA_Axle::isHandbrake);
}

const MOTA_MainComponent::WheelList& MOTA_MainComponent::AllWheelColliders() {
    if (_allWheelColliders.empty()) {
        for (MOTA_WheelCollider* wheel : GetComponentsInChildren<MOTA_WheelCollider>(true))
            _allWheelColliders.emplace_back(wheel);
    }
    return _allWheelColliders;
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
