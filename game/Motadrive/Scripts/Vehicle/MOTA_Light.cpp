/*
 * Drives one lamp: its light source, the glow of its glass and its lens flare. Each Update reads
 * the switches of the lights holder, turns them into a target intensity for the lamp's type and
 * eases the source towards it. Glow and flare follow the eased intensity and not the target, so
 * they fade along with the light. Collisions wear the strength down until the lamp breaks, which
 * holds the target at zero until a repair. Start has to run before the first damage, because it
 * records the strength that a repair restores.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

using engine::Mathf;
using engine::Vector3;

void MOTA_Light::RegisterWith(MOTA_MainComponent& hub) {
    if (MOTA_Lights* lights = hub.Lights()) lights->RegisterLight(this);
}

// Looked up on first use and then kept. While none is found the result is null and the next call
// searches again, so callers check it.
engine::Light* MOTA_Light::LightSource() {
    if (!_lightSource) _lightSource = GetComponent<engine::Light>();
    return _lightSource.get();
}

void MOTA_Light::Reload() {
    // The lamp goes dark at once, without easing; the next Update fades it up again if its switch
    // is on.
    if (engine::Light* source = LightSource()) source->intensity = 0.0f;
    finalFlareBrightness = 0.0f;
}

void MOTA_Light::Start() {
    MOTA_Component::Start();
    // Still breaks and mends with its vehicle; it has only nothing to light.
    if (!LightSource())
        engine::Debug::LogError("MOTA_Light on " + gameObject()->name +
                                " has no light source; the lamp is dark.");
    if (useLensFlares) lensFlare = GetComponent<engine::LensFlare>();
    orgStrength = strength;
    MOTA_Settings* settings = MOTASettings();
    // High beams keep the lightRendererMode they have, as do lamps with overrideRenderMode set or
    // without settings.
    if (!overrideRenderMode && settings && lightType != LightType::Headlight_HighBeam) {
        bool vertex = false;
        switch (lightType) {
            case LightType::Headlight_LowBeam:
                vertex = settings->useHeadLightsAsVertexLights;
                break;
            case LightType::Brakelight:
            case LightType::Taillight:
                vertex = settings->useBrakeLightsAsVertexLights;
                break;
            case LightType::Reverselight:
                vertex = settings->useReverseLightsAsVertexLights;
                break;
            default:
                vertex = settings->useIndicatorLightsAsVertexLights;
                break;
        }
        lightRendererMode =
            vertex ? engine::LightRenderMode::ForceVertex : engine::LightRenderMode::ForcePixel;
    }
    // The first call comes without delay, then one follows per second, so the flare may work with
    // a camera chosen up to about a second ago.
    InvokeRepeating(&MOTA_Light::FindMainCamera, 0.0f, 1.0f);
}

void MOTA_Light::FindMainCamera() {
    mainCam = engine::Camera::main();
}

// Gives the intensity that the switches ask for. The result -1 marks a type without a rule here,
// and Update then leaves the source's intensity as it is.
float MOTA_Light::TargetIntensity(const MOTA_Lights& l) const {
    const float on = intensity;
    // Both sides read the same timer, so with indicatorsAll they blink in step: lit below 0.5,
    // dark from there on.
    const bool blinkOn = l.indicatorTimer < 0.5f;
    switch (lightType) {
        case LightType::Headlight_LowBeam:
        case LightType::Taillight:
            return l.lowBeamHeadlights ? on : 0.0f;
        case LightType::Headlight_HighBeam:
            // With highBeamWithLowBeamOnly set, the high beam needs the low beam switch on as
            // well.
            return l.highBeamHeadlights && (!l.highBeamWithLowBeamOnly || l.lowBeamHeadlights)
                       ? on
                       : 0.0f;
        case LightType::Brakelight: {
            // Without tail lamps the brake lamps glow dimly as tail lamps with the low beams.
            const float base = !l.tailLightFound && l.lowBeamHeadlights ? 0.3f : 0.0f;
            // With an intensity of 1 and a base of 0.3, braking gives 1.3, clamped to 1; releasing
            // the brake returns the lamp to 0.3.
            return l.brakeLights ? Mathf::Clamp(base + on, 0.0f, on) : base;
        }
        case LightType::Reverselight:
            return l.reverseLights ? on : 0.0f;
        case LightType::IndicatorLeftLight:
            return (l.indicatorsLeft || l.indicatorsAll) && blinkOn ? on : 0.0f;
        case LightType::IndicatorRightLight:
            return (l.indicatorsRight || l.indicatorsAll) && blinkOn ? on : 0.0f;
    }
    return -1.0f;
}

void MOTA_Light::Update() {
    MOTA_MainComponent* hub = Hub();
    MOTA_Lights* lights = hub ? hub->Lights() : nullptr;
    engine::Light* source = LightSource();
    // Without a lights holder or a source the whole update is skipped, the glow included.
    if (!lights || !source) return;
    const float target = TargetIntensity(*lights);
    if (target >= 0.0f) Lighting(broken ? 0.0f : target, source->intensity);
    // The intensity is read again after Lighting has changed it, so the glow matches this frame.
    Glow(source->intensity);
    source->renderMode = lightRendererMode;
    LensFlare(*source);
}

void MOTA_Light::Lighting(float target, float current) {
    const float rate = Mathf::Clamp01(engine::Time::deltaTime() * smoothness * 100.0f);
    LightSource()->intensity = current + (target - current) * rate;
}

namespace {

/// The glass's material instance in `index`, taken once; none for an empty or missing slot.
std::shared_ptr<engine::Material> TakeMaterial(engine::MeshRenderer& renderer, int index) {
    const auto& materials = renderer.materials();
    if (index < 0 || index >= static_cast<int>(materials.size())) return nullptr;
    return materials[static_cast<std::size_t>(index)];
}

/// Switches the glow on and writes its colour; the property id is looked up once per material.
void Emit(engine::Material& material, const std::string& keyword, const std::string& property,
          int& propertyId, engine::Color color, float current) {
    // An empty keyword or property name skips just its own step, so a material may use one without
    // the other.
    if (!keyword.empty() && !material.IsKeywordEnabled(keyword)) material.EnableKeyword(keyword);
    if (property.empty()) return;
    if (propertyId < 0) propertyId = engine::Shader::PropertyToID(property);
    material.SetColor(propertyId, color * current);
}

}  // namespace

void MOTA_Light::Glow(float current) {
    if (engine::MeshRenderer* renderer = emissiveRenderer.get()) {
        // If the slot is empty this stays null and is tried again next frame. A newly taken
        // material resets the id, so Emit looks the property up again.
        if (!emissiveMaterial) {
            emissiveMaterial = TakeMaterial(*renderer, emissiveMaterialIndex);
            _emissionColorId = -1;
        }
        if (emissiveMaterial)
            Emit(*emissiveMaterial, shaderKeywordEmissionEnable, shaderKeywordEmissionColor,
                 _emissionColorId, emissiveColor, current);
    }
    // Every extra renderer has its own colour, keyword and property but follows the same lamp
    // intensity.
    for (MOTA_EmissiveRenderer& extra : additionalEmissiveRenderers) {
        engine::MeshRenderer* renderer = extra.emissiveRenderer.get();
        if (!renderer || extra.emissiveMaterialIndex < 0) continue;
        if (!extra.emissiveMaterial) {
            extra.emissiveMaterial = TakeMaterial(*renderer, extra.emissiveMaterialIndex);
            extra.emissionColorId = -1;
        }
        if (extra.emissiveMaterial)
            Emit(*extra.emissiveMaterial, extra.shaderKeywordEmissionEnable,
                 extra.shaderKeywordEmissionColor, extra.emissionColorId, extra.emissiveColor,
                 current);
    }
}

void MOTA_Light::LensFlare(engine::Light& source) {
    engine::LensFlare* flare = lensFlare.get();
    engine::Camera* camera = mainCam.get();
    if (!flare || !useLensFlares || !camera) return;
    const Vector3 toCamera = camera->transform()->position() - transform()->position();
    const Vector3 facing = transform()->forward();
    const float distance = toCamera.magnitude();
    // The angle stays 0 when lamp and camera share a position, which also keeps the division by
    // distance below from running.
    const float a =
        facing.sqrMagnitude() > 0.0f && distance > 0.0f ? Vector3::Angle(facing, toCamera) : 0.0f;
    float b = flareBrightness;
    // Brightness falls with angle and distance: at 30 degrees and 4 m, a flareBrightness of 1.5
    // gives 0.7 * 1 * 1.5 / 3 = 0.35. Beyond 100 degrees the first factor is negative, and the
    // next line turns that into 0. An angle of exactly 0 keeps flareBrightness unchanged.
    if (a != 0.0f) b = ((300.0f - 3.0f * a) / 300.0f) * (4.0f / distance) * flareBrightness / 3.0f;
    b = Mathf::Max(b, 0.0f);
    finalFlareBrightness = b;
    flare->brightness = b * source.intensity;
    flare->color = source.color;
}

void MOTA_Light::OnCollision(float impulse) {
    if (!isActiveAndEnabled() || broken) return;
    // From a strength of 100 with a breakPoint of 35, an impulse of 3 leaves 40 and the lamp
    // holds, while 3.25 leaves exactly 35 and breaks it.
    strength = Mathf::Max(strength - impulse * 20.0f, 0.0f);
    if (strength <= static_cast<float>(breakPoint)) broken = true;
}

void MOTA_Light::OnRepair() {
    // A disabled lamp ignores repairs just as it ignores collisions, so it keeps its damage.
    if (!isActiveAndEnabled()) return;
    broken = false;
    strength = orgStrength;
}

engine::Color MOTA_Light::GetLightColor() {
    engine::Light* source = LightSource();
    return source ? source->color : engine::Color::white();
}

void MOTA_Light::SetLightColor(engine::Color color) {
    if (engine::Light* source = LightSource()) source->color = color;
}
