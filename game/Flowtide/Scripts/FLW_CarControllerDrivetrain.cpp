// The traffic car's own small drivetrain: engine, automatic clutch, automatic gearbox and the
// wheel colliders it drives.
#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/WheelCollider.h"

#include "Flowtide/Scripts/FLW_CarController.h"

using namespace engine;

namespace {
constexpr float kTwoPi = 6.2831853f;
// Limits only the divisor of the averages in EngineStep; the wheel loop itself has no such limit.
constexpr int kMaxCountedWheels = 40;
constexpr float kSmoothTime = 0.15f;  ///< s
}  // namespace

// An empty list counts as a direct 1:1 drive. The gear is clamped before it is used as an index,
// so gear 7 of a five-speed box reads entry 4 instead of running past the end.
float FLW_CarController::GearRatio() const {
    if (gearRatios.empty()) return 1.0f;
    const int top = static_cast<int>(gearRatios.size()) - 1;
    return gearRatios[static_cast<size_t>(std::clamp(currentGear, 0, top))];
}

float FLW_CarController::TargetSpeedOfGear(int gear) const {
    const float gears = static_cast<float>(gearRatios.size());
    return gears > 0.0f ? maximumSpeed / gears * static_cast<float>(gear + 1) * gearShiftThreshold
                        : 0.0f;
}

// Works from the pedals to the revs: fuel first, then the mean speed of the driven wheels, then a
// wanted engine speed that currentEngineRPM follows smoothly. The two wheel speeds computed at the
// end are what Gearbox and WheelColliders compare against.
void FLW_CarController::EngineStep() {
    const float dt = Time::deltaTime();
    if (engineRunning) {
        const float idleLimit = 1.2f * minEngineRPM;
        // Idle gas grows as the revs sink below 1.2 times the minimum: with a minimum of 1000, 900
        // rpm gives 1 - 900 / 1200 = 0.25. The check on idleLimit keeps a zero minimum from
        // dividing by zero.
        idleInput = currentEngineRPM <= idleLimit && idleLimit > 0.0f
                        ? 1.0f - std::min(currentEngineRPM / idleLimit, 1.0f)
                        : 0.0f;
        // Fuel is cut completely at maxEngineRPM, which works as the rev limiter.
        fuelInput =
            currentEngineRPM >= maxEngineRPM ? 0.0f : std::min(throttleInput + idleInput, 1.0f);
    } else {
        fuelInput = 0.0f;
        idleInput = 0.0f;
    }

    float totalRPM = 0.0f;
    float totalRadius = 0.0f;
    int count = 0;
    for (const Wheel& wheel : wheels) {
        const WheelCollider* collider = wheel.wheelCollider.get();
        if (!collider || !collider->enabled() || !wheel.isTraction) continue;
        // The absolute value lets a reversing car turn its engine forwards too.
        totalRPM += std::abs(collider->rpm());
        totalRadius += collider->radius;
        if (count < kMaxCountedWheels) ++count;
    }
    // A total this small is taken as it is rather than averaged.
    const float averageRPM = totalRPM <= 0.1f || count == 0 ? totalRPM : totalRPM / count;
    const float averageRadius =
        totalRadius <= 0.1f || count == 0 ? totalRadius : totalRadius / count;

    tractionWheelRPM2EngineRPM =
        averageRPM * differentialRatio * GearRatio() * (1.0f - clutchInput);
    // The clutch decides what sets the revs. Pressed (1), fuel alone spins the engine up; released
    // (0), the fuel term vanishes and the revs are pulled towards what the wheels dictate. Values
    // in between blend both.
    wantedEngineRPMRaw += dt * clutchInput * fuelInput * maxEngineRPM;
    wantedEngineRPMRaw +=
        dt * (1.0f - clutchInput) * (tractionWheelRPM2EngineRPM - wantedEngineRPMRaw) * 5.0f;
    // A steady drag of 15 percent of the maximum per second, so an engine with a 6000 rpm limit
    // loses 900 rpm each second without fuel. The clamp below stops it at zero.
    wantedEngineRPMRaw -= 0.15f * maxEngineRPM * dt;
    wantedEngineRPMRaw = Mathf::Clamp(wantedEngineRPMRaw, 0.0f, maxEngineRPM);
    currentEngineRPM = Mathf::SmoothDamp(currentEngineRPM, wantedEngineRPMRaw, engineVelocity,
                                         kSmoothTime, Mathf::Infinity, dt);

    // Speed in km/h that one wheel revolution per minute stands for. A 0.35 m wheel gives about
    // 0.132, so 500 rpm is roughly 66 km/h.
    const float circumferenceKmh = averageRadius * kTwoPi * 60.0f / 1000.0f;
    wheelRPM2Speed = averageRPM * circumferenceKmh;
    const float ratio = GearRatio();
    // The same conversion run backwards from the engine: the road speed its revs would mean in
    // this gear. A zero ratio gives 0 instead of a division by zero.
    targetWheelSpeedForCurrentGear =
        ratio != 0.0f && differentialRatio != 0.0f
            ? circumferenceKmh * currentEngineRPM / ratio / differentialRatio
            : 0.0f;
}

// 1 is a pressed clutch that separates engine and wheels, 0 a fully closed one. The raw value is
// chosen by revs and speed, then smoothed into clutchInput.
void FLW_CarController::Clutch() {
    const float dt = Time::deltaTime();
    if (currentEngineRPM <= engageClutchRPM) {
        clutchInputRaw = 1.0f;
    } else if (currentSpeed < 20.0f) {
        const float pull = std::min(std::abs(throttleInput * static_cast<float>(direction)), 1.0f);
        // The clutch closes with speed and throttle. At full throttle the target is 0.5 at
        // standstill, 0.25 at 10 km/h and 0 at 20 km/h; without throttle it stays at 1, so the
        // engine does not push a waiting car.
        const float target = 1.0f - (0.5f + 0.5f * currentSpeed / 20.0f) * pull;
        clutchInputRaw = Mathf::Lerp(clutchInputRaw, target, std::min(20.0f * dt, 1.0f));
    } else {
        clutchInputRaw = 0.0f;
    }
    // Comes after the speed cases so that a running gear change overrides all of them.
    if (gearShiftingNow) clutchInputRaw = 1.0f;
    clutchInput = Mathf::SmoothDamp(clutchInput, clutchInputRaw, clutchVelocity, kSmoothTime,
                                    Mathf::Infinity, dt);
}

void FLW_CarController::Gearbox() {
    const int gears = static_cast<int>(gearRatios.size());
    const float target = TargetSpeedOfGear(currentGear);
    // Both the wheels and the car itself must have reached the gear's target speed, so wheels
    // spinning on the spot do not cause a shift.
    const bool upShift = currentGear < gears && currentEngineRPM >= gearShiftUpRPM &&
                         target <= wheelRPM2Speed && target <= currentSpeed;
    const int eligible = FindEligibleGear();
    const bool downShift =
        currentGear > 0 && currentEngineRPM <= gearShiftDownRPM && eligible != currentGear;
    // ShiftTo sets lastTimeShifted to 1, and any value above 0.02 blocks the next shift. With the
    // timer switched off it is cleared here, and only gearShiftingNow still blocks.
    if (!dontGearShiftTimer) lastTimeShifted = 0.0f;
    if (gearShiftingNow || lastTimeShifted > 0.02f) return;
    // A downshift goes straight to the eligible gear and may skip several; an upshift moves one
    // gear and stops at the top one.
    if (downShift)
        ShiftTo(eligible);
    else if (upShift && currentGear + 1 < gears)
        ShiftTo(currentGear + 1);
}

// Only records the request: currentGear does not change here. While gearShiftingNow is set, Clutch
// stays pressed and Throttle gives no gas.
void FLW_CarController::ShiftTo(int gear) {
    gearShiftingNow = true;
    lastTimeShifted = 1.0f;
    shiftTargetGear_ = gear;
    shiftTimeLeft_ = gearShiftingTime;
}

void FLW_CarController::ShiftUp() {
    ShiftToGear(currentGear + 1);
}

void FLW_CarController::ShiftToGear(int gear) {
    ShiftTo(gear);
}

void FLW_CarController::WheelColliders() {
    const float ratio = GearRatio();
    // Torque is given only while the wheels turn at less than twice the speed that the engine revs
    // stand for, so a target of 30 km/h cuts the drive at 60. The sign of direction turns it into
    // reverse drive.
    const float drive = wheelRPM2Speed * 0.5f < targetWheelSpeedForCurrentGear
                            ? fuelInput * engineTorqueCurve.Evaluate(currentEngineRPM) * ratio *
                                  differentialRatio * throttleInput *
                                  static_cast<float>(direction) * (1.0f - clutchInput)
                            : 0.0f;
    for (const Wheel& wheel : wheels) {
        WheelCollider* collider = wheel.wheelCollider.get();
        if (!collider) continue;
        // Every wheel is written on each call, zeros included, since a collider would otherwise
        // keep its last torque, angle or brake.
        collider->motorTorque = wheel.isTraction ? drive : 0.0f;
        collider->steerAngle = wheel.isSteering ? steerAngle * steerInput : 0.0f;
        collider->brakeTorque = wheel.isBraking ? brakeTorque * brakeInput : 0.0f;
    }
}

// Copies the pose of the simulated wheel to the visible one, so suspension travel, steering and
// spin show. LevelOfDetail switches it off for distant cars, whose wheel models then keep their
// last local pose.
void FLW_CarController::WheelAlign() {
    if (!wheelAligning) return;
    for (const Wheel& wheel : wheels) {
        const WheelCollider* collider = wheel.wheelCollider.get();
        Transform* model = wheel.wheelModel.get();
        if (!collider || !model) continue;
        Vector3 position;
        Quaternion rotation;
        collider->GetWorldPose(position, rotation);
        model->SetPositionAndRotation(position, rotation);
    }
}
