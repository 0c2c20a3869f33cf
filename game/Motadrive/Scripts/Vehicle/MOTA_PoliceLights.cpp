/*
 * Turns game time into target intensities for the red and blue lights and eases them there, so the
 * flashing needs no timer of its own.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_PoliceLights.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"

using namespace engine;

namespace {
constexpr float kFadeRate = 50.0f;     ///< 1/s
constexpr float kStrobeSteps = 20.0f;  ///< strobe steps per second; one in three is lit

void MoveTowards(const std::vector<Ref<Light>>& lights, float target) {
    // The clamp prevents overshoot: a 0.01 s frame covers half the gap, and frames from 0.02 s on
    // land on the target.
    const float a = Mathf::Clamp01(Time::deltaTime() * kFadeRate);
    for (const auto& light : lights) {
        if (Light* l = light.get()) l->intensity += (target - l->intensity) * a;
    }
}
}  // namespace

void MOTA_PoliceLights::Update() {
    Flash(Time::time());
}

void MOTA_PoliceLights::Flash(float t) {
    switch (sirenMode) {
        case SirenMode::Off:
            MoveTowards(redLights, 0.0f);
            MoveTowards(blueLights, 0.0f);
            break;
        case SirenMode::On: {
            const bool even = static_cast<long long>(std::floor(t)) % 2 == 0;
            // At t = 2.12 step 42 divides by three and red is lit; at 2.17 step 43 does not, so
            // both colours fade.
            const bool strobe = static_cast<long long>(std::floor(t * kStrobeSteps)) % 3 == 0;
            if (even && strobe) {
                MoveTowards(redLights, 1.0f);
            } else {
                MoveTowards(redLights, 0.0f);
                MoveTowards(blueLights, strobe ? 1.0f : 0.0f);
            }
            break;
        }
    }
}
