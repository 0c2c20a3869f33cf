/*
 * Finds the scene manager and works directly on the fields of the car in carController, clearing
 * its running state or choosing a gear from its speed. Gear choice goes through one shared list:
 * FindEligibleGear has FindTargetSpeed refill it, then takes the first entry above the current
 * speed. Without a car, ResetVehicle logs an error, the list stays empty and the gear is 0.
 */
#include "Flowtide/Scripts/FLW_Core.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"

using namespace engine;

// The manager is remembered, and an empty reference is looked up again on the next call.
FLW_SceneManager* FLW_Core::FLWSceneManager() {
    if (!sceneManager) sceneManager = FLW_SceneManager::Instance();
    return sceneManager.get();
}

void FLW_Core::ResetVehicle() {
    FLW_CarController* car = carController.get();
    if (!car) {
        Debug::LogError(gameObject()->name + ": ResetVehicle needs a traffic car");
        return;
    }
    car->throttleInput = car->brakeInput = car->steerInput = car->clutchInput = 0.0f;
    car->fuelInput = car->idleInput = 0.0f;
    car->throttleInputRaw = car->brakeInputRaw = car->steerInputRaw = car->clutchInputRaw = 0.0f;
    car->tractionWheelRPM2EngineRPM = car->wheelRPM2Speed = 0.0f;
    car->targetWheelSpeedForCurrentGear = 0.0f;
    car->currentGear = 0;
    car->lastTimeShifted = car->desiredSpeed = car->currentSpeed = 0.0f;
    car->waitingAtWaypoint = car->stoppedTime = car->overtakingTimer = car->waitForHorn = 0.0f;
    car->raycastHitDistance = car->indicatorTimer = 0.0f;
    car->m_disableAfterCrash = car->m_checkUpsideDown = 0.0f;
    car->gearShiftingNow = car->stopNow = car->interconnecting = false;
    car->willTurnLeft = car->willTurnRight = car->crashed = false;
    car->stoppedForReason = car->passingObstacle = false;
    car->raycastedVehicle = nullptr;
    car->direction = 1;
    // The physics body holds its own motion, so clearing currentSpeed alone would not stop the
    // car.
    if (Rigidbody* body = car->Rigid()) {
        body->SetVelocity(Vector3::zero());
        body->SetAngularVelocity(Vector3::zero());
    }
    for (FLW_CarController::Wheel& wheel : car->wheels) {
        if (WheelCollider* collider = wheel.wheelCollider.get()) {
            collider->motorTorque = 0.0f;
            collider->steerAngle = 0.0f;
            collider->brakeTorque = 0.0f;
        }
    }
    // A running engine restarts at its minimum revs. Both values are set alike so that the
    // smoothing in EngineStep has no gap to close.
    car->wantedEngineRPMRaw = car->currentEngineRPM = car->engineRunning ? car->minEngineRPM : 0.0f;
    AudioSource* sound =
        car->engineSoundOnSource ? car->engineSoundOnSource.get() : car->engineSoundOffSource.get();
    if (sound) {
        sound->SetVolume(0.0f);
        sound->SetPitch(0.0f);
    }
}

// Uses the same formula as TargetSpeedOfGear, and Gearbox relies on both, so they must be changed
// together. The returned reference points at the member list, which the next call overwrites.
const std::vector<float>& FLW_Core::FindTargetSpeed() {
    targetSpeeds_.clear();
    if (const FLW_CarController* car = carController.get()) {
        const size_t gears = car->gearRatios.size();
        for (size_t i = 0; i < gears; ++i)
            targetSpeeds_.push_back(car->maximumSpeed / static_cast<float>(gears) *
                                    static_cast<float>(i + 1) * car->gearShiftThreshold);
    }
    return targetSpeeds_;
}

int FLW_Core::FindEligibleGear() {
    const FLW_CarController* car = carController.get();
    if (!car) return 0;
    const std::vector<float>& targets = FindTargetSpeed();
    // With targets of 16, 32, 48, 64 and 80 km/h, a car at 40 gets gear 2 and one at 90 falls
    // through to gear 4.
    for (size_t i = 0; i < targets.size(); ++i)
        if (targets[i] > car->currentSpeed) return static_cast<int>(i);
    // Faster than every gear's target: the top gear, never first at speed.
    return targets.empty() ? 0 : static_cast<int>(targets.size()) - 1;
}

// Only the sign tells the side; the size depends on the vectors' lengths and is not an angle. A
// target straight ahead or straight behind gives 0.
float FLW_Core::AngleDir(const Vector3& fwd, const Vector3& targetDir, const Vector3& up) {
    return Vector3::Dot(Vector3::Cross(fwd, targetDir), up);
}
