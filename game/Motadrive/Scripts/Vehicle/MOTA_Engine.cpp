/*
 * Simulates the engine's speed and torque. Update turns throttle and idle demand into fuelInput;
 * FixedUpdate moves the rpm with it, works out turbo charge and torque, and sends the result
 * through outputEvent. The rev limiter is a loop between the two: FixedUpdate sets cutFuel and a
 * later Update closes the fuel. With overrideEngineRPM set, fuel and rpm are left to other code,
 * while turbo and torque are still computed from them.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

void MOTA_Engine::StartEngine() {
    if (engineRunning || engineStarting) return;
    StartRoutine(StartEngineDelayed());
}

Routine MOTA_Engine::StartEngineDelayed() {
    engineRunning = false;
    engineStarting = true;
    co_await WaitForSeconds(1.0f);
    // A stop (or a hub switch) during the start wins: only a start still in progress ends
    // with a running engine.
    if (!engineStarting) co_return;
    engineStarting = false;
    engineRunning = true;
}

void MOTA_Engine::StopEngine() {
    engineRunning = false;
    engineStarting = false;
}

void MOTA_Engine::OverrideRPM(float targetRPM) {
    engineRPM = targetRPM;
}

void MOTA_Engine::Multiply(float value) {
    multiplier = value;
}

void MOTA_Engine::Reload() {
    fuelInput = 0.0f;
    idleInput = 0.0f;
    cutFuel = false;
    engineStarting = false;
    turboBlowOut = false;
    producedTorqueAsNM = 0.0f;
    turboChargePsi = 0.0f;
    turboChargePsi_Old = 0.0f;
    // The raw target starts equal to the rpm, so smoothing has no gap to close after a reload.
    engineRPM = engineRunning ? minEngineRPM : 0.0f;
    wantedEngineRPMRaw = engineRPM;
}

void MOTA_Engine::Update() {
    if (overrideEngineRPM) return;
    MOTA_CarController* hub = CarController();
    // With a 750 rpm idle this is 1000 rpm. Idle fuel grows as the speed falls below it: 0 at
    // 1000, 0.25 at 750, 0.5 at 500.
    const float idleTop = minEngineRPM + minEngineRPM / 3.0f;
    idleInput =
        engineRPM <= idleTop && idleTop > 0.0f ? 1.0f - Mathf::Clamp01(engineRPM / idleTop) : 0.0f;
    const float throttle = hub ? hub->throttleInput_P : 0.0f;
    fuelInput = Mathf::Clamp01(throttle + idleInput);
    if (engineRPM >= maxEngineRPM || cutFuel) fuelInput = 0.0f;
    if (!engineRunning) {
        fuelInput = 0.0f;
        idleInput = 0.0f;
    }
}

void MOTA_Engine::FixedUpdate() {
    MOTA_CarController* hub = CarController();
    const float dt = Time::fixedDeltaTime();
    const float wheelRPM = hub ? hub->tractionWheelRPM2EngineRPM : 0.0f;  // W

    if (!overrideEngineRPM) {
        const float clutch = hub ? hub->clutchInput_V : 1.0f;
        const float gear = hub ? hub->gearInput_V : 0.0f;
        // Fuel revs the engine freely when the clutch input is 1 or the gear input is 0. With
        // clutch 0 and gear 1 the factor is 0, and the wheels set the speed through the next term.
        wantedEngineRPMRaw +=
            dt * fuelInput * maxEngineRPM * Mathf::Clamp01(clutch + (1.0f - gear));
        // Pulls the target towards the wheel-driven rpm, closing a tenth of the gap in a 0.02 s
        // step when fully coupled.
        wantedEngineRPMRaw += dt * (1.0f - clutch) * gear * (wheelRPM - wantedEngineRPMRaw) * 5.0f;
        wantedEngineRPMRaw -= engineFriction * maxEngineRPM * dt;
        wantedEngineRPMRaw = Mathf::Clamp(wantedEngineRPMRaw, 0.0f, Mathf::Max(0.0f, maxEngineRPM));
        engineRPM = Mathf::SmoothDamp(engineRPM, wantedEngineRPMRaw, engineVelocity, engineInertia,
                                      Mathf::Infinity, Time::deltaTime());
        if (engineRevLimiter) cutFuel = engineRPM >= 0.975f * maxEngineRPM;
    }

    if (!engineRunning || !turboCharged) {
        turboBlowOut = false;
        turboChargePsi = 0.0f;
    } else {
        const float rpmShare =
            maxEngineRPM > 0.0f ? Mathf::Clamp01(engineRPM / maxEngineRPM) : 0.0f;
        // Boost begins above half of the maximum rpm: at three quarters of it, full fuel gives
        // half of maxTurboChargePsi.
        const float psi =
            maxTurboChargePsi * Mathf::Clamp01(fuelInput * Mathf::Clamp01(2.0f * rpmShare - 1.0f));
        // Compared before the old charge is overwritten. Without fuel the charge drops to 0 at
        // once, so the flag lasts a single step.
        turboBlowOut = fuelInput == 0.0f && psi < turboChargePsi_Old;
        turboChargePsi = psi;
        turboChargePsi_Old = psi;
    }

    producedTorqueAsNM = NMCurve.Evaluate(engineRPM) * maximumTorqueAsNM * fuelInput * multiplier;
    if (turboCharged && maxTurboChargePsi > 0.0f) {
        // At half charge a coefficient of 1.75 gives a factor of 1.375.
        producedTorqueAsNM *= 1.0f + (turboChargerCoEfficient - 1.0f) *
                                         Mathf::Clamp01(turboChargePsi / maxTurboChargePsi);
    }
    // Used up here, so a caller of Multiply must set it again before each step it should affect.
    multiplier = 1.0f;

    // Torque fades out when the wheels drive the engine faster than it turns.
    if (maxEngineRPM > 0.0f) {
        // At a 7000 rpm maximum, wheels 1750 rpm ahead halve the torque and 3500 rpm ahead remove
        // it.
        producedTorqueAsNM *= 1.0f - Mathf::Clamp01((wheelRPM - engineRPM) / (0.5f * maxEngineRPM));
    }

    output.NM = producedTorqueAsNM;
    outputEvent.Invoke(output);
}

MOTA_Engine* MOTA_MainComponent::Engine() {
    return ChildPart(_engine);
}

void MOTA_MainComponent::SetEngine(MOTA_Engine* value) {
    _engine = value;
}

void MOTA_Engine::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetEngine(this);
}
