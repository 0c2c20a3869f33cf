/*
 * Spends the nitrous charge while the input and throttle are pressed and the engine runs, and
 * refills it after a pause without use.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"

using engine::Mathf;

void MOTA_Nos::Update() {
    MOTA_CarController* hub = CarController();
    MOTA_Engine* engine = hub ? hub->Engine() : nullptr;
    if (!engine) return;
    const float dt = engine::Time::deltaTime();

    nosInUse = hub->nosInput_P >= 0.5f;
    if (!engine->engineRunning || hub->throttleInput_V < 0.5f) nosInUse = false;

    // At 0.1 s or less, use is refused even with the input held, so regenerateTimer can run on and
    // recharging can begin.
    if (timer <= 0.1f) {
        nosInUse = false;
    } else if (nosInUse) {
        regenerateTimer = 0.0f;
        timer = Mathf::Max(0.0f, timer - dt);
        engine->Multiply(torqueMultiplier);
    }

    if (regenerateTimer < regenerateTime) regenerateTimer += dt;
    if (regenerateTimer >= regenerateTime) timer += dt * regenerateRate;

    // With durationTime at 3, a timer of 1.5 gives an amount of 0.5.
    timer = Mathf::Clamp(timer, 0.0f, durationTime);
    amount = durationTime > 0.0f ? timer / durationTime : 0.0f;
}
