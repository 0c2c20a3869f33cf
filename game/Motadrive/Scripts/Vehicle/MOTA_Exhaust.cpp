/*
 * Drives one exhaust's smoke, flame, flame light and lens flare from the car's state each frame.
 * Start finds the components and disables the script if there is no smoke system. Update then runs
 * Smoke, Flame and LensFlare in that order, because the flare takes its brightness and colour from
 * the light that Flame has just set.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Exhaust.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Engine.h"

using namespace engine;

namespace {
constexpr float kSmokeSpeedLimit = 20.0f;  ///< km/h above which the exhaust shows no smoke
constexpr float kOverrunMinRPM = 5000.0f;  ///< rpm
constexpr float kOverrunMaxRPM = 5500.0f;  ///< rpm
constexpr float kOverrunThrottle = 0.25f;  ///< [0, 1]
constexpr float kOverrunDuration = 0.5f;   ///< s
constexpr float kBoostFlameInput = 0.75f;  ///< [0, 1]
}  // namespace

void MOTA_Exhaust::Start() {
    particle = GetComponent<ParticleSystem>();
    if (!particle) {
        Debug::LogError("ParticleSystem couldn't found on this exhaust named " +
                        gameObject()->name + ", disabling this gameobject!");
        SetEnabled(false);
        return;
    }
    if (ParticleSystem* f = flame.get()) {
        flameLight = f->GetComponentInChildren<Light>(true);
        if (flameLight) flameLight->renderMode = LightRenderMode::ForceVertex;
    }
    lensFlare = GetComponentInChildren<engine::LensFlare>(true);
    // The light's own flare is dropped; the one shown is the separate component driven by
    // LensFlare().
    if (flameLight) flameLight->flare = nullptr;
}

void MOTA_Exhaust::Update() {
    if (!particle) return;
    MOTA_CarController* car = CarController();
    // Smoke and Flame use the car and its engine without checking them, so they may run only after
    // this test.
    if (!car || !car->Engine()) {
        SmokeOff();
        return;
    }
    Smoke();
    if (flame) Flame();
    if (lensFlare) LensFlare();
}

void MOTA_Exhaust::SmokeOff() {
    if (ParticleSystem* smoke = particle.get()) {
        auto emission = smoke->emission();
        if (emission.enabled()) emission.SetEnabled(false);
    }
}

void MOTA_Exhaust::FlameOff() {
    if (ParticleSystem* f = flame.get()) f->emission().SetEnabled(false);
    if (Light* light = flameLight.get()) light->intensity = 0.0f;
}

void MOTA_Exhaust::Smoke() {
    MOTA_CarController* car = CarController();
    if (!car->Engine()->engineRunning || Mathf::Abs(car->speed) > kSmokeSpeedLimit) {
        SmokeOff();
        return;
    }
    auto emission = particle->emission();
    if (!emission.enabled()) emission.SetEnabled(true);
    const float th = car->throttleInput_V;
    // Throttle scales each value between its limits: at 0.5 the emission is 10, while at 0.1 the
    // computed 2 is raised to minEmission, 5.
    emission.SetRateOverTime(Mathf::Clamp(maxEmission * th, minEmission, maxEmission));
    auto main = particle->main();
    main.SetStartSpeed(Mathf::Clamp(maxSpeed * th, minSpeed, maxSpeed));
    main.SetStartSize(Mathf::Clamp(maxSize * th, minSize, maxSize));
}

void MOTA_Exhaust::Flame() {
    MOTA_CarController* car = CarController();
    if (!car->Engine()->engineRunning) {
        SmokeOff();
        popping = false;
        FlameOff();
        return;
    }
    const float th = car->throttleInput_V;
    // Throttle rearms the overrun flame. Once it has burnt for kOverrunDuration it stays out until
    // the throttle reaches kOverrunThrottle again.
    if (th >= kOverrunThrottle) flameTime = 0.0f;
    const bool boost = car->nosInput_V >= kBoostFlameInput;
    // Overrun needs a nearly closed throttle inside a narrow rpm band; boost lights the flame
    // regardless of rpm, throttle or flameOnCutOff.
    const bool overrun = flameOnCutOff && car->engineRPM >= kOverrunMinRPM &&
                         car->engineRPM <= kOverrunMaxRPM && th <= kOverrunThrottle &&
                         flameTime <= kOverrunDuration;
    if (!overrun && !boost) {
        popping = false;
        FlameOff();
        return;
    }
    popping = true;
    flameTime += Time::deltaTime();
    flame->emission().SetEnabled(true);
    // A new random intensity from 0.75 to 3 each frame makes the light flicker.
    if (Light* light = flameLight.get()) light->intensity = Random::Range(0.25f, 1.0f) * 3.0f;
    // Boost decides the colour when both causes apply.
    const Color colour = boost ? boostFlameColor : flameColor;
    flame->main().SetStartColor(colour);
    if (Light* light = flameLight.get()) light->color = colour;
}

void MOTA_Exhaust::LensFlare() {
    Camera* camera = Camera::main();
    if (!camera) return;
    const Vector3 toCamera = camera->transform()->position() - transform()->position();
    const float d = toCamera.magnitude();
    const Vector3 forward = transform()->forward();
    // An angle of 0 also stands for a camera at the same position, and then the last brightness is
    // kept, which avoids dividing by a zero distance. At 45 degrees, 4 m away and flareBrightness
    // 1, the result is about 0.25.
    const float a =
        d > 0.0f && forward.sqrMagnitude() > 0.0f ? Vector3::Angle(forward, toCamera) : 0.0f;
    // Beyond about 90 degrees the factor would turn negative: the flare is simply out.
    if (a != 0.0f)
        finalFlareBrightness =
            Mathf::Max(0.0f, (100.0f - 1.11f * a) / 100.0f * (4.0f / d) * flareBrightness * 0.5f);
    if (Light* light = flameLight.get()) {
        // FlameOff sets the intensity to 0, so the flare goes dark with the flame.
        lensFlare->brightness = finalFlareBrightness * light->intensity;
        lensFlare->color = light->color;
    }
}
