// What a traffic car shows and sounds like: paint, lamps and flares, engine and horn, and the
// distance switch that turns them off far from the camera.
#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include "Flowtide/Scripts/FLW.h"
#include "Flowtide/Scripts/FLW_CarController.h"

using namespace engine;

namespace {
// Night level of the brake lamps while the brake is not pressed, so they double as tail lamps.
constexpr float kNightBrakeGlow = 0.2f;
constexpr float kHornPatience = 10.0f;  ///< s behind a slow car before honking
/// Closer than this the flare is as bright as at this distance, m.
constexpr float kNearestFlareDistance = 1.0f;
}  // namespace

// Each clip is optional. A missing one leaves its source reference untouched, and Sounds skips
// references that are empty.
void FLW_CarController::CreateSoundSources() {
    if (engineSoundOn)
        engineSoundOnSource =
            FLW::NewAudioSource(gameObject(), Vector3::zero(), engineSoundOn->name, minAudioRadius,
                                maxAudioRadius, 0.0f, engineSoundOn, true, true);
    if (engineSoundOff)
        engineSoundOffSource =
            FLW::NewAudioSource(gameObject(), Vector3::zero(), engineSoundOff->name, minAudioRadius,
                                maxAudioRadius, 0.0f, engineSoundOff, true, true);
    if (horn) {
        hornSource = FLW::NewAudioSource(gameObject(), Vector3::zero(), horn->name, minAudioRadius,
                                         maxAudioRadius, 0.5f, horn, false, false);
        // The horn sounds only for a car ahead that will not move, never because a pooled car
        // was switched on.
        hornSource->playOnAwake = false;
    }
}

// The engine sources are destroyed, not paused, so CreateSoundSources has to run again before the
// engine can be heard. The horn is left alone.
void FLW_CarController::DisableAllAudioSources() {
    DestroyAllAudioSources();
}

// Destroys the whole game object that carries each source, so a source must sit on an object of
// its own and never directly on the car.
void FLW_CarController::DestroyAllAudioSources() {
    if (AudioSource* on = engineSoundOnSource.get()) Object::Destroy(on->gameObject());
    if (AudioSource* off = engineSoundOffSource.get()) Object::Destroy(off->gameObject());
    // Both references go: a destroyed source must never be played or tuned again.
    engineSoundOnSource = nullptr;
    engineSoundOffSource = nullptr;
}

// One random colour is drawn before the loop, so all painted parts of a car match.
void FLW_CarController::PaintBody() {
    const Color color = Color::HSVToRGB(Random::Range(0.0f, 1.0f), Random::Range(0.0f, 1.0f),
                                        Random::Range(0.0f, 1.0f));
    for (const Paint& paint : paints) {
        MeshRenderer* renderer = paint.meshRenderer.get();
        if (!renderer) continue;
        const auto& materials = renderer->materials();
        // A wrong slot is logged and skipped, and the remaining parts are still painted.
        if (paint.materialIndex < 0 || paint.materialIndex >= static_cast<int>(materials.size())) {
            Debug::LogError(gameObject()->name + ": paint slot " +
                            std::to_string(paint.materialIndex) + " is outside the " +
                            std::to_string(materials.size()) + " materials of " +
                            renderer->gameObject()->name);
            continue;
        }
        if (const auto& material = materials[static_cast<size_t>(paint.materialIndex)])
            material->SetColor(paint.colorString, Color(color.r, color.g, color.b, 1.0f));
    }
}

// Fills lampColorIds_ in step with lights, so that entry i of one belongs to entry i of the other,
// and turns each lamp's glow to black until LightsStep drives it.
void FLW_CarController::PrepareLamps() {
    lampColorIds_.clear();
    for (const Lights& entry : lights) {
        // Added before any of the checks below can skip the entry; otherwise the ids of all later
        // lamps would move to the wrong index.
        lampColorIds_.push_back(Shader::PropertyToID(entry.shaderKeyword));
        MeshRenderer* renderer = entry.meshRenderer.get();
        if (!renderer || entry.shaderKeyword.empty()) continue;
        const auto& materials = renderer->materials();
        if (entry.materialIndex < 0 || entry.materialIndex >= static_cast<int>(materials.size()))
            continue;
        if (const auto& material = materials[static_cast<size_t>(entry.materialIndex)]) {
            material->EnableKeyword("_EMISSION");
            material->SetColor(lampColorIds_.back(), Color(0.0f, 0.0f, 0.0f, 1.0f));
        }
    }
}

// Sets the three flags that WheelAlign, LightsStep and Sounds read, always together. Without
// optimization they stay on; without a main camera they keep their last values.
void FLW_CarController::LevelOfDetail() {
    if (!optimization) {
        wheelAligning = lighting = sounding = true;
        return;
    }
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float distance =
        Vector3::Distance(transform()->position(), camera->transform()->position());
    wheelAligning = lighting = sounding = distance <= distanceForLOD;
}

// Chooses a target brightness for each lamp from the car's state, then lets Lighting fade towards
// it and LensFlare follow. Distant cars leave early, which also holds the indicator timer where it
// is.
void FLW_CarController::LightsStep() {
    if (!lighting) {
        for (Lights& entry : lights)
            if (Light* light = entry.light.get()) light->intensity = 0.0f;
        return;
    }
    // Runs on the first pass and again whenever the number of lamps has changed, because the ids
    // are matched by index.
    if (lampColorIds_.size() != lights.size()) PrepareLamps();
    if (!flaresGathered_) {
        // The lamps' own flares give way to the lens flares the car drives itself.
        for (Lights& entry : lights) {
            Light* light = entry.light.get();
            if (!light) continue;
            light->flare = nullptr;
            // A flare assigned by hand is kept; only an empty reference is filled from the lamp's
            // own object.
            if (!entry.flare) entry.flare = light->gameObject()->GetComponent<engine::LensFlare>();
        }
        flaresGathered_ = true;
    }

    // The timer runs from 0 to 1 s, giving half a second on and half a second off. Both sides
    // share it, so a crashed car flashes all its indicators in step.
    const bool blinkOn = indicatorTimer < 0.5f;
    for (Lights& entry : lights) {
        float target = 0.0f;
        switch (entry.lightType) {
            case LightType::Brake:
                // Brake input up to 0.25 does not light the lamps, so slight braking leaves them
                // at their resting level.
                target = brakeInput > 0.25f ? entry.intensity : (isNight ? kNightBrakeGlow : 0.0f);
                break;
            case LightType::Indicator_L:
                target = (crashed || willTurnLeft) && blinkOn ? entry.intensity : 0.0f;
                break;
            case LightType::Indicator_R:
                target = (crashed || willTurnRight) && blinkOn ? entry.intensity : 0.0f;
                break;
            case LightType::Headlight:
                target = isNight ? entry.intensity : 0.0f;
                break;
        }
        // Has to come before the flare, whose brightness is taken from the intensity set here.
        Lighting(entry, target, entry.smoothness);
        if (entry.flare) LensFlare(entry.light.get(), entry.flare.get(), entry.flareIntensity);
    }
    indicatorTimer += Time::deltaTime();
    if (indicatorTimer > 1.0f) indicatorTimer = 0.0f;
}

// Fades the light source, then gives the lamp's material the same brightness. At 50 frames per
// second and a smoothness of 10 each step covers 0.2 of the remaining gap: from 0 to 1 it goes
// 0.2, 0.36, 0.49. A lamp without a light source is skipped altogether.
void FLW_CarController::Lighting(Lights& light, float target, float smoothness) {
    Light* source = light.light.get();
    if (!source) return;
    source->intensity =
        Mathf::Lerp(source->intensity, target, std::min(Time::deltaTime() * smoothness, 1.0f));
    // A fade by fractions comes ever closer to zero without reaching it, so the remainder is cut
    // off.
    if (source->intensity < 0.05f) source->intensity = 0.0f;

    MeshRenderer* renderer = light.meshRenderer.get();
    if (!renderer || light.shaderKeyword.empty()) return;
    const auto& materials = renderer->materials();
    if (light.materialIndex < 0 || light.materialIndex >= static_cast<int>(materials.size()))
        return;
    const auto& material = materials[static_cast<size_t>(light.materialIndex)];
    if (!material) return;
    material->EnableKeyword("_EMISSION");
    // The index comes from the entry's address, so the argument must be an element of lights
    // itself and not a copy. Without a prepared id the property is looked up by name.
    const size_t slot = static_cast<size_t>(&light - lights.data());
    const int id = slot < lampColorIds_.size() ? lampColorIds_[slot]
                                               : Shader::PropertyToID(light.shaderKeyword);
    material->SetColor(id, source->color * source->intensity);
}

// Brightness falls with distance and with the angle off the lamp's axis. At 20 m and 60 degrees,
// facing is (500 - 180) / 500 = 0.64 and the factor is 10 / 20 * 0.64 * 0.5 = 0.16 of
// flareIntensity. From about 167 degrees on, the flare is dark.
void FLW_CarController::LensFlare(Light* light, engine::LensFlare* flare, float flareIntensity) {
    const Camera* camera = Camera::main();
    if (!camera || !light || !flare) return;
    const Vector3 toCamera = camera->transform()->position() - light->transform()->position();
    const float distance = std::max(toCamera.magnitude(), kNearestFlareDistance);
    const float angle = Vector3::Angle(light->transform()->forward(), toCamera);
    float factor = flareIntensity;
    if (angle > 1e-4f) {
        // Fades out with the angle off the lamp's axis and never turns negative behind it.
        const float facing = std::max(500.0f - 3.0f * angle, 0.0f) / 500.0f;
        factor = (10.0f / distance) * flareIntensity * facing * 0.5f;
    }
    // Scaling by the lamp's current intensity makes the flare fade and blink with it, and vanish
    // when it is off.
    flare->brightness = factor * light->intensity;
    flare->color = light->color;
}

// Blends two engine loops by throttle and shifts their pitch by revs, then decides about the horn.
// Far from the camera, playing sources are stopped; the near branch starts the engine loops again.
void FLW_CarController::Sounds() {
    AudioSource* on = engineSoundOnSource.get();
    AudioSource* off = engineSoundOffSource.get();
    AudioSource* honk = hornSource.get();
    if (!sounding) {
        for (AudioSource* source : {on, off, honk})
            if (source && source->isPlaying()) source->Stop();
    } else {
        // Maps the revs linearly onto the pitch range: half of maxEngineRPM gives the middle of
        // it. A zero maximum counts as no revs.
        const float pitch =
            minAudioPitch +
            (maxAudioPitch - minAudioPitch) *
                Mathf::Clamp01(maxEngineRPM > 0.0f ? currentEngineRPM / maxEngineRPM : 0.0f);
        const float throttle = Mathf::Clamp01(throttleInput);
        if (on) {
            // The two volumes move against each other. With a range of 0.2 to 0.8 and a throttle
            // of 0.25, this source plays at 0.35 and the other at 0.65. A stopped engine is
            // silenced by volume, and the source keeps running.
            on->SetVolume(engineRunning
                              ? minAudioVolume + (maxAudioVolume - minAudioVolume) * throttle
                              : 0.0f);
            on->SetPitch(engineRunning ? pitch : 0.0f);
            if (on->isActiveAndEnabled() && !on->isPlaying()) on->Play();
        }
        if (off) {
            off->SetVolume(engineRunning
                               ? maxAudioVolume - (maxAudioVolume - minAudioVolume) * throttle
                               : 0.0f);
            off->SetPitch(engineRunning ? pitch : 0.0f);
            if (off->isActiveAndEnabled() && !off->isPlaying()) off->Play();
        }
    }

    const FLW_CarController* ahead = raycastedVehicle.get();
    // A car ahead that has a reason to stand, such as a red light, is not honked at. Any frame in
    // which the condition fails sets the wait back to zero, so the ten seconds must be unbroken.
    if (ahead && !ahead->stoppedForReason && ahead->currentSpeed < 10.0f)
        waitForHorn += Time::deltaTime();
    else
        waitForHorn = 0.0f;
    if (honk && waitForHorn > kHornPatience && !honk->isPlaying()) {
        // Starting over means another full wait before the next honk.
        waitForHorn = 0.0f;
        honk->Play();
    }
}
