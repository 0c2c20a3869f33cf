#include "Motadrive/Scripts/Base/MOTA_Component.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/AI/MOTA_AI.h"
#include "Motadrive/Scripts/Audio/MOTA_Audio.h"
#include "Motadrive/Scripts/Camera/MOTA_Exterior_Cameras.h"
#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_BodyTilt.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Clutch.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Differential.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Exhausts.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Limiter.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lod.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Recorder.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Visual_Dashboard.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelBlur.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

namespace {

/// Stores an add-on in the holder through `setter`; a vehicle without holder disables it.
template <class T>
void RegisterAddon(MOTA_CarController* hub, MOTA_Component* part, T* addon,
                   void (MOTA_OtherAddons::*setter)(T*)) {
    if (MOTA_OtherAddons* holder = hub->OtherAddonsManager()) {
        (holder->*setter)(addon);
    } else {
        part->SetEnabled(false);
    }
}

/// Runs `action` on the part when it is a T; true when it matched.
template <class T, class Action>
bool When(MOTA_Component* part, Action action) {
    if (T* typed = dynamic_cast<T*>(part)) {
        action(typed);
        return true;
    }
    return false;
}

}  // namespace

MOTA_Settings* MOTA_Component::MOTASettings() {
    if (!_MOTASettings) _MOTASettings = MOTA_Settings::Instance();
    return _MOTASettings.get();
}

MOTA_GroundMaterials* MOTA_Component::MOTAGroundMaterials() {
    if (!_MOTAGroundMaterials) _MOTAGroundMaterials = MOTA_GroundMaterials::Instance();
    return _MOTAGroundMaterials.get();
}

MOTA_CarController* MOTA_Component::CarController() {
    if (!_carController) {
        if (MOTA_CarController* found = GetComponentInParent<MOTA_CarController>(true)) {
            _carController = found;
            Register(found, this);
        }
    }
    return _carController.get();
}

void MOTA_Component::SetCarController(MOTA_CarController* carController) {
    _carController = carController;
}

void MOTA_Component::Initialize(MOTA_CarController* connectedCarController) {
    _carController = connectedCarController;
    Register(CarController(), this);
}

void MOTA_Component::Register(MOTA_CarController* hub, MOTA_Component* component) {
    if (!hub) {
        engine::Debug::LogError(
            "This component named " + ToString() +
            " is missing MOTA_CarController on parent. Be sure this component is child object of "
            "the MOTA_CarController!");
        SetEnabled(false);
        return;
    }
    _carController = hub;
    if (!component) return;

    using H = MOTA_OtherAddons;
    // The first matching row wins; a test also matches derived types.
    When<MOTA_Engine>(component, [&](auto* c) { hub->SetEngine(c); }) ||
        When<MOTA_Clutch>(component, [&](auto* c) { hub->SetClutch(c); }) ||
        When<MOTA_Gearbox>(component, [&](auto* c) { hub->SetGearbox(c); }) ||
        When<MOTA_Differential>(component, [&](auto* c) { hub->SetDifferential(c); }) ||
        When<MOTA_Axles>(component, [&](auto* c) { hub->SetAxleManager(c); }) ||
        When<MOTA_Axle>(component,
                        [&](MOTA_Axle* axle) {
                            MOTA_Axles* manager = hub->AxleManager();
                            if (!manager) {
                                SetEnabled(false);
                                return;
                            }
                            auto& axles = manager->Axles();
                            for (const auto& listed : axles)
                                if (listed.get() == axle) return;
                            axles.emplace_back(axle);
                        }) ||
        When<MOTA_WheelCollider>(component, [](auto*) {}) ||
        When<MOTA_AeroDynamics>(component, [&](auto* c) { hub->SetAeroDynamics(c); }) ||
        When<MOTA_Audio>(component, [&](auto* c) { hub->SetAudio(c); }) ||
        When<MOTA_Input>(component, [&](auto* c) { hub->SetInputs(c); }) ||
        When<MOTA_Lights>(component, [&](auto* c) { hub->SetLights(c); }) ||
        When<MOTA_Light>(component,
                         [&](MOTA_Light* light) {
                             if (MOTA_Lights* lights = hub->Lights()) lights->RegisterLight(light);
                         }) ||
        When<MOTA_Stability>(component, [&](auto* c) { hub->SetStability(c); }) ||
        When<MOTA_Damage>(component, [&](auto* c) { hub->SetDamage(c); }) ||
        When<MOTA_Particles>(component, [&](auto* c) { hub->SetParticles(c); }) ||
        When<MOTA_Customizer>(component, [&](auto* c) { hub->SetCustomizer(c); }) ||
        When<MOTA_Lod>(component, [&](auto* c) { hub->SetLOD(c); }) ||
        When<MOTA_Recorder>(component,
                            [&](auto* c) { RegisterAddon(hub, this, c, &H::SetRecorder); }) ||
        When<MOTA_OtherAddons>(component, [&](auto* c) { hub->SetOtherAddonsManager(c); }) ||
        When<MOTA_Exhausts>(component,
                            [&](auto* c) { RegisterAddon(hub, this, c, &H::SetExhausts); }) ||
        When<MOTA_Limiter>(component,
                           [&](auto* c) { RegisterAddon(hub, this, c, &H::SetLimiter); }) ||
        When<MOTA_Nos>(component, [&](auto* c) { RegisterAddon(hub, this, c, &H::SetNos); }) ||
        When<MOTA_TrailerAttacher>(
            component, [&](auto* c) { RegisterAddon(hub, this, c, &H::SetTrailAttacher); }) ||
        When<MOTA_Visual_Dashboard>(
            component, [&](auto* c) { RegisterAddon(hub, this, c, &H::SetDashboard); }) ||
        When<MOTA_Exterior_Cameras>(
            component, [&](auto* c) { RegisterAddon(hub, this, c, &H::SetExteriorCameras); }) ||
        When<MOTA_AI>(component, [&](auto* c) { RegisterAddon(hub, this, c, &H::SetAI); }) ||
        When<MOTA_WheelBlur>(component,
                             [&](auto* c) { RegisterAddon(hub, this, c, &H::SetWheelBlur); }) ||
        When<MOTA_FuelTank>(component,
                            [&](auto* c) { RegisterAddon(hub, this, c, &H::SetFuelTank); }) ||
        When<MOTA_BodyTilt>(component,
                            [&](auto* c) { RegisterAddon(hub, this, c, &H::SetBodyTilt); });
}

void MOTA_Component::Awake() {
    if (CarController()) return;
    // A trailer attacher may live outside any vehicle.
    if (typeid(*this) == typeid(MOTA_TrailerAttacher)) return;
    engine::Debug::LogError("Couldn't found MOTA_CarController in parent, this component named " +
                            gameObject()->name + " is disabled!");
    SetEnabled(false);
}

void MOTA_Component::OnEnable() {
    ReloadByType();
}

void MOTA_Component::OnDisable() {
    ReloadByType();
}

void MOTA_Component::ReloadByType() {
    MOTA_Component* self = this;
    auto reload = [](auto* part) { part->Reload(); };
    When<MOTA_Engine>(self, reload) || When<MOTA_Clutch>(self, reload) ||
        When<MOTA_Gearbox>(self, reload) || When<MOTA_Differential>(self, reload) ||
        When<MOTA_Axle>(self, reload) || When<MOTA_WheelCollider>(self, reload) ||
        When<MOTA_AeroDynamics>(self, reload) || When<MOTA_AI>(self, reload) ||
        When<MOTA_Audio>(self, reload) ||
        When<MOTA_Input>(self, [](MOTA_Input* input) { input->ResetInputs(); }) ||
        When<MOTA_Light>(self, reload) || When<MOTA_Lights>(self, reload) ||
        When<MOTA_Limiter>(self, reload) || When<MOTA_Nos>(self, reload) ||
        When<MOTA_Recorder>(self, reload) || When<MOTA_Stability>(self, reload) ||
        When<MOTA_Visual_Dashboard>(self, reload) || When<MOTA_Customizer>(self, reload) ||
        When<MOTA_WheelBlur>(self, reload) || When<MOTA_FuelTank>(self, reload) ||
        When<MOTA_BodyTilt>(self, reload) || When<MOTA_Lod>(self, reload);
}
