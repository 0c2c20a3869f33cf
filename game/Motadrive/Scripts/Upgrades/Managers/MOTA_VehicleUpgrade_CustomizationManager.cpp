/*
 * Puts suspension, camber and colour settings on the vehicle and mirrors each into a record that
 * can be saved. The public setters share private helpers that find the part, write to it, write to
 * customizationData and then commit; when the part is missing they return before the record is
 * touched. InitializeRoutine points customizationData at the loadout's own record, so later setter
 * calls edit the loadout directly. It also captures the authored values before anything is
 * applied, and Restore plays those back through the same setters.
 */
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_CustomizationManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/physics/WheelCollider.h"
#include "engine/render/ParticleSystem.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"
#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

namespace {

constexpr float kSmokeAlpha = 0.35f;

// Folds a missing wheel part and a missing engine collider into one null, so callers need a single
// check.
engine::WheelCollider* ColliderOf(const engine::Ref<MOTA_WheelCollider>& wheel) {
    return wheel ? wheel->WheelCollider() : nullptr;
}

}  // namespace

// Null means either no controller or no such axle; the setters treat both as nothing to tune.
MOTA_Axle* MOTA_VehicleUpgrade_CustomizationManager::AxleOf(bool front) {
    MOTA_CarController* hub = CarController();
    if (!hub) return nullptr;
    return front ? hub->FrontAxle() : hub->RearAxle();
}

// The setters reach this only after both the vehicle and the record hold the new value, so what is
// committed matches what is shown.
void MOTA_VehicleUpgrade_CustomizationManager::Changed() {
    Commit();
}

// Either wheel may be missing; the angle is recorded as long as the axle itself exists.
void MOTA_VehicleUpgrade_CustomizationManager::SetCambers(bool front, float angle) {
    MOTA_Axle* axle = AxleOf(front);
    if (!axle) return;
    for (MOTA_WheelCollider* wheel :
         {axle->leftWheelCollider.get(), axle->rightWheelCollider.get()})
        if (wheel) wheel->camber = angle;
    (front ? customizationData->cambersFront : customizationData->cambersRear) = angle;
    Changed();
}

// Serves both spring force and damper, with the flag choosing which field of the joint spring
// changes and which record entry is written.
void MOTA_VehicleUpgrade_CustomizationManager::SetSpring(bool front, float value, bool damper) {
    MOTA_Axle* axle = AxleOf(front);
    if (!axle) return;
    engine::WheelCollider* left = ColliderOf(axle->leftWheelCollider);
    engine::WheelCollider* right = ColliderOf(axle->rightWheelCollider);
    if (!left || !right) return;
    // The whole spring struct is taken from the left wheel and one field replaced. With left at
    // 30000 force and 4000 damper and right at 3500 damper, a new force of 35000 leaves both
    // wheels at 35000 and 4000.
    engine::JointSpring spring = left->suspensionSpring;
    (damper ? spring.damper : spring.spring) = value;
    left->suspensionSpring = spring;
    right->suspensionSpring = spring;
    if (damper)
        (front ? customizationData->suspensionDamperFront
               : customizationData->suspensionDamperRear) = value;
    else
        (front ? customizationData->suspensionSpringForceFront
               : customizationData->suspensionSpringForceRear) = value;
    Changed();
}

void MOTA_VehicleUpgrade_CustomizationManager::SetDistances(bool front, float distance) {
    MOTA_Axle* axle = AxleOf(front);
    if (!axle) return;
    // 0.02 stays 0.02, while 0.01, 0, a negative value or a NaN becomes 0.05, since each of them
    // fails the comparison. The record gets the corrected distance, not the requested one.
    const float d = distance > 0.01f ? distance : 0.05f;
    for (const auto* wheel : {&axle->leftWheelCollider, &axle->rightWheelCollider})
        if (engine::WheelCollider* collider = ColliderOf(*wheel)) collider->suspensionDistance = d;
    (front ? customizationData->suspensionDistanceFront
           : customizationData->suspensionDistanceRear) = d;
    Changed();
}

void MOTA_VehicleUpgrade_CustomizationManager::SetTargetPos(bool front, float targetPosition) {
    MOTA_Axle* axle = AxleOf(front);
    if (!axle) return;
    // NaN is handled first because clamp's comparisons are false for it and would let it through.
    // Otherwise 1.4 becomes 1 and -0.2 becomes 0.
    const float t = std::isnan(targetPosition) ? 0.0f : std::clamp(targetPosition, 0.0f, 1.0f);
    for (const auto* wheel : {&axle->leftWheelCollider, &axle->rightWheelCollider})
        if (engine::WheelCollider* collider = ColliderOf(*wheel))
            collider->suspensionSpring.targetPosition = t;
    (front ? customizationData->suspensionTargetFront : customizationData->suspensionTargetRear) =
        t;
    Changed();
}

void MOTA_VehicleUpgrade_CustomizationManager::SetFrontCambers(float camberAngle) {
    SetCambers(true, camberAngle);
}
void MOTA_VehicleUpgrade_CustomizationManager::SetRearCambers(float camberAngle) {
    SetCambers(false, camberAngle);
}
void MOTA_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsSpringForce(float targetValue) {
    SetSpring(true, targetValue, false);
}
void MOTA_VehicleUpgrade_CustomizationManager::SetRearSuspensionsSpringForce(float targetValue) {
    SetSpring(false, targetValue, false);
}
void MOTA_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsSpringDamper(float targetValue) {
    SetSpring(true, targetValue, true);
}
void MOTA_VehicleUpgrade_CustomizationManager::SetRearSuspensionsSpringDamper(float targetValue) {
    SetSpring(false, targetValue, true);
}
void MOTA_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsDistances(float distance) {
    SetDistances(true, distance);
}
void MOTA_VehicleUpgrade_CustomizationManager::SetRearSuspensionsDistances(float distance) {
    SetDistances(false, distance);
}
void MOTA_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsTargetPos(float targetPosition) {
    SetTargetPos(true, targetPosition);
}
void MOTA_VehicleUpgrade_CustomizationManager::SetRearSuspensionsTargetPos(float targetPosition) {
    SetTargetPos(false, targetPosition);
}
// Runs the two axle setters in turn, so each axle is recorded and committed separately.
void MOTA_VehicleUpgrade_CustomizationManager::SetAllSuspensionsTargetPos(float targetPosition) {
    SetFrontSuspensionsTargetPos(targetPosition);
    SetRearSuspensionsTargetPos(targetPosition);
}

void MOTA_VehicleUpgrade_CustomizationManager::SetSmokeColor(engine::Color color) {
    MOTA_CarController* hub = CarController();
    MOTA_Particles* particles = hub ? hub->Particles() : nullptr;
    if (!particles) return;
    // Smoke stays see-through whatever colour is picked.
    const engine::Color smoke(color.r, color.g, color.b, kSmokeAlpha);
    // Turns true once at least one effect has taken the colour; otherwise the record keeps its old
    // smoke colour and nothing is committed.
    bool colored = false;
    for (const MOTA_Particles::WheelParticles& wheel : particles->wheelParticles) {
        for (const auto& effect : wheel.allWheelParticles) {
            if (!effect) continue;
            effect->main().SetStartColor(smoke);
            colored = true;
        }
    }
    if (!colored) return;
    customizationData->wheelSmokeColor = smoke;
    Changed();
}

void MOTA_VehicleUpgrade_CustomizationManager::SetHeadlightsColor(engine::Color color) {
    MOTA_CarController* hub = CarController();
    MOTA_Lights* lights = hub ? hub->Lights() : nullptr;
    if (!lights) return;
    // The colour is recorded even when the list of headlights is empty; only a missing lights part
    // prevents that.
    for (MOTA_Light* lamp : lights->Headlights()) lamp->SetLightColor(color);
    customizationData->headlightColor = color;
    Changed();
}

// Only raises a flag on the damage part; the repair itself is not done in this call.
void MOTA_VehicleUpgrade_CustomizationManager::Repair() {
    MOTA_CarController* hub = CarController();
    if (MOTA_Damage* damage = hub ? hub->Damage() : nullptr) damage->repairNow = true;
}

// Reads the vehicle's state into the record, with the left wheel standing for its whole axle.
// Entries whose part is missing keep the value the record already had.
void MOTA_VehicleUpgrade_CustomizationManager::Capture(MOTA_CustomizationData& record) {
    for (bool front : {true, false}) {
        MOTA_Axle* axle = AxleOf(front);
        if (!axle) continue;
        // Camber belongs to the wheel part and not to the engine collider, so it is read before
        // the collider check can skip the axle.
        if (axle->leftWheelCollider)
            (front ? record.cambersFront : record.cambersRear) = axle->leftWheelCollider->camber;
        engine::WheelCollider* left = ColliderOf(axle->leftWheelCollider);
        if (!left) continue;
        (front ? record.suspensionTargetFront : record.suspensionTargetRear) =
            left->suspensionSpring.targetPosition;
        (front ? record.suspensionDistanceFront : record.suspensionDistanceRear) =
            left->suspensionDistance;
        (front ? record.suspensionSpringForceFront : record.suspensionSpringForceRear) =
            left->suspensionSpring.spring;
        (front ? record.suspensionDamperFront : record.suspensionDamperRear) =
            left->suspensionSpring.damper;
    }
    MOTA_CarController* hub = CarController();
    if (MOTA_Lights* lights = hub ? hub->Lights() : nullptr) {
        const std::vector<MOTA_Light*> headlights = lights->Headlights();
        // The first headlight stands for all of them, as SetHeadlightsColor gives them one common
        // colour.
        if (!headlights.empty()) record.headlightColor = headlights.front()->GetLightColor();
    }
    if (MOTA_Particles* particles = hub ? hub->Particles() : nullptr) {
        // The loop does not stop at the first hit, so the last wheel whose first effect exists
        // decides the colour.
        for (const MOTA_Particles::WheelParticles& wheel : particles->wheelParticles)
            if (!wheel.allWheelParticles.empty() && wheel.allWheelParticles.front())
                record.wheelSmokeColor = wheel.allWheelParticles.front()->main().startColor();
    }
    // Set even if some parts were missing; from here on Initialize and Restore take the record as
    // filled and do not capture into it again.
    record.initialized = true;
}

void MOTA_VehicleUpgrade_CustomizationManager::ApplyAll(const MOTA_CustomizationData& values) {
    // A copy: each setter writes into the record the values may come from.
    const MOTA_CustomizationData v = values;
    // Going through the setters means the limits on distance, target position and smoke alpha
    // apply to loaded values too, and that each setter which finds its part commits.
    SetHeadlightsColor(v.headlightColor);
    SetSmokeColor(v.wheelSmokeColor);
    SetFrontCambers(v.cambersFront);
    SetRearCambers(v.cambersRear);
    SetFrontSuspensionsTargetPos(v.suspensionTargetFront);
    SetRearSuspensionsTargetPos(v.suspensionTargetRear);
    SetFrontSuspensionsDistances(v.suspensionDistanceFront);
    SetRearSuspensionsDistances(v.suspensionDistanceRear);
    SetFrontSuspensionsSpringForce(v.suspensionSpringForceFront);
    SetRearSuspensionsSpringForce(v.suspensionSpringForceRear);
    SetFrontSuspensionsSpringDamper(v.suspensionDamperFront);
    SetRearSuspensionsSpringDamper(v.suspensionDamperRear);
}

// Returns at once; the record is bound and applied later, in the routine.
void MOTA_VehicleUpgrade_CustomizationManager::Initialize() {
    StartRoutine(InitializeRoutine());
}

engine::Routine MOTA_VehicleUpgrade_CustomizationManager::InitializeRoutine() {
    // Waiting for the end of the frame lets other parts finish their setup in this frame first, so
    // Capture reads the values they leave on the vehicle.
    co_await engine::WaitForEndOfFrame();
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (!loadout) co_return;
    if (!customizationData) customizationData = std::make_shared<MOTA_CustomizationData>();
    if (!customizationDataDefault)
        customizationDataDefault = std::make_shared<MOTA_CustomizationData>();
    // Must run before ApplyAll, which overwrites the authored values on the vehicle. The
    // initialized flag keeps a second Initialize from capturing tuned values as defaults.
    if (!customizationDataDefault->initialized) Capture(*customizationDataDefault);
    if (!loadout->customizationData)
        loadout->customizationData = std::make_shared<MOTA_CustomizationData>();
    // Shares the pointer instead of copying the record; this is what lets the setters write
    // straight into the loadout.
    customizationData = loadout->customizationData;
    // A loadout that was never tuned starts from the vehicle's present values instead of the
    // record's built-in ones.
    if (!customizationData->initialized) Capture(*customizationData);
    // The hold lives until the routine ends, so it spans all the commits that ApplyAll sets off.
    const MOTA_Customizer::SaveHold hold(Customizer());
    ApplyAll(*customizationData);
}

// Relies on InitializeRoutine having filled the default record. The setters write into
// customizationData, a separate object, so the defaults survive and Restore can be called
// repeatedly.
void MOTA_VehicleUpgrade_CustomizationManager::Restore() {
    if (!customizationDataDefault) return;
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    ApplyAll(*customizationDataDefault);
    // Binds to the loadout's record again, in case the loadout now holds another one. If it holds
    // none, a new record is created and filled from the vehicle, which by then wears the authored
    // values.
    customizationData = loadout->customizationData;
    if (!customizationData)
        customizationData = loadout->customizationData = std::make_shared<MOTA_CustomizationData>();
    if (!customizationData->initialized) Capture(*customizationData);
}
