/*
 * Runs one traffic light. Awake puts the object on the configured lights' layer; Update then shows
 * the state on the lamps, advances the timer and switches the stop box. A paired light can
 * override the state from the timer, so the box is set last, from the final result. The lamps,
 * light sources, box and pair are all optional and skipped when unset.
 */
#include "Flowtide/Scripts/FLW_TrafficLight.h"

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

#include "Flowtide/Scripts/FLW_Settings.h"

using namespace engine;

namespace {

const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const Color kYellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
const Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const Color kDark{0.0f, 0.0f, 0.0f, 0.0f};

void Paint(MeshRenderer* lamp, const Color& color) {
    if (!lamp) return;
    static const int emission = Shader::PropertyToID("_EmissionColor");
    if (auto material = lamp->material()) material->SetColor(emission, color);
}

void Power(Light* source, float intensity) {
    if (source) source->intensity = intensity;
}

}  // namespace

void FLW_TrafficLight::Awake() {
    const FLW_Settings* settings = FLW_Settings::Instance();
    if (!settings || settings->trafficLightsLayer.empty()) return;
    const int layer = LayerMask::NameToLayer(settings->trafficLightsLayer);
    if (layer < 0) {
        Debug::LogError("FLW_TrafficLight: no layer named \"" + settings->trafficLightsLayer +
                        "\"; the cars will not wait at " + gameObject()->name);
        return;
    }
    gameObject()->SetLayer(layer);
}

void FLW_TrafficLight::Update() {
    // The lamps are set before the state moves on, so they show a change one frame after the stop
    // box does.
    Lamps();
    Cycle();
    // The pairing must follow Cycle, which rewrites the state each frame. While the other light is
    // yellow neither branch applies, and this light's own timer decides.
    if (FLW_TrafficLight* other = waitForThisLight.get()) {
        if (other->lightState == LightState::Red)
            lightState = LightState::Green;
        else if (other->lightState == LightState::Green)
            lightState = LightState::Red;
    }
    if (BoxCollider* box = triggerCollider.get()) box->SetEnabled(lightState != LightState::Green);
}

void FLW_TrafficLight::Lamps() {
    const bool red = lightState == LightState::Red;
    const bool yellow = lightState == LightState::Yellow;
    const bool green = lightState == LightState::Green;
    Paint(redLight.get(), red ? kRed : kDark);
    Paint(yellowLight.get(), yellow ? kYellow : kDark);
    Paint(greenLight.get(), green ? kGreen : kDark);
    Power(redLightSource.get(), red ? 1.0f : 0.0f);
    Power(yellowLightSource.get(), yellow ? 1.0f : 0.0f);
    Power(greenLightSource.get(), green ? 1.0f : 0.0f);
}

void FLW_TrafficLight::Cycle() {
    timer += Time::deltaTime();
    // With 30 s of red, 20 s of green and 2 s of yellow, red lasts until 30, green until 50 and
    // yellow until 52, where the timer restarts at 0 and drops any overshoot.
    if (timer >= redTimer + yellowTimer + greenTimer) timer = 0.0f;
    if (timer < redTimer)
        lightState = LightState::Red;
    else if (timer < redTimer + greenTimer)
        lightState = LightState::Green;
    else
        lightState = LightState::Yellow;
}
