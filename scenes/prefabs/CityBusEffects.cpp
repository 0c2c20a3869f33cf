/*
 * Gives the bus its engine sound, contact sparks and exhaust. Sound and sparks each get a holder
 * directly under the root, while the exhaust goes under the shared add-ons holder. The sound and
 * particle components are first reset and then adjusted: the engine layers receive the diesel's
 * rpm bands, and spark templates still empty receive the game's own.
 */
#include "prefabs/CityBusEffects.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"

#include "Motadrive/Scripts/Audio/MOTA_Audio.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Exhaust.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Exhausts.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"
#include "engine/data/Prefab.h"
#include "prefabs/OtherAddonsHolder.h"
#include "prefabs/VehicleSounds.h"

using namespace engine;

namespace scenes {

namespace {
/// The diesel's rpm bands over its 600..2600 rpm range, so every layer is heard on a drive.
struct Band {
    float minRPM, maxRPM, maxVolume;
};
// Matched by index to the audio component's engine layers, so the order matters. Neighbouring
// bands overlap to avoid a silent gap: at 700 rpm both idle and low are in range, at 1300 low and
// medium, at 2100 medium and high.
constexpr Band kLayerBands[] = {
    {500.0f, 1500.0f, 0.6f},   // low
    {1200.0f, 2300.0f, 0.6f},  // medium
    {2000.0f, 2700.0f, 0.6f},  // high
    {0.0f, 900.0f, 0.7f},      // idle
};

void AddAudio(Transform* root) {
    if (MOTA_Settings* settings = MOTA_Settings::Instance()) SynthesiseVehicleSounds(*settings);
    GameObject* holder = GameObject::Create("MOTA_Audio", root);
    auto* audio = holder->AddComponent<MOTA_Audio>();
    audio->Reset();
    // Stops at the shorter of the two lists and skips empty layers, so a differing number of
    // layers is tolerated; layers beyond the table keep their own settings.
    for (size_t i = 0; i < audio->engineSounds.size() && i < std::size(kLayerBands); ++i) {
        auto& layer = audio->engineSounds[i];
        if (!layer) continue;
        layer->minRPM = kLayerBands[i].minRPM;
        layer->maxRPM = kLayerBands[i].maxRPM;
        layer->maxVolume = kLayerBands[i].maxVolume;
        // The engine sits at the back of the bus.
        layer->localPosition = {0.0f, 0.8f, -4.5f};
    }
}

// Serves both the smoke and the flame, which differ only in lifetime, size and colour. The system
// loops, so a caller wanting it silent at first must switch its emission off.
ParticleSystem* AddSmoke(GameObject* object, float lifetime, float size, Color colour) {
    auto* particles = object->AddComponent<ParticleSystem>();
    auto main = particles->main();
    main.SetLoop(true);
    main.SetStartLifetime(lifetime);
    main.SetStartSize(size);
    main.SetStartColor(colour);
    main.SetMaxParticles(64);
    return particles;
}

void AddExhaust(Transform* root) {
    Transform* addons = OtherAddonsHolder(root);
    GameObject* holder = GameObject::Create("MOTA_Exhausts", addons);
    holder->AddComponent<MOTA_Exhausts>();
    GameObject* pipe = GameObject::Create("MOTA_Exhaust", holder->transform());
    // Under the rear bumper on the kerb side, blowing backwards.
    pipe->transform()->SetLocalPosition({0.8f, 0.35f, -6.05f});
    pipe->transform()->SetLocalEulerAngles({0.0f, 180.0f, 0.0f});
    AddSmoke(pipe, 1.5f, 1.0f, Color(0.25f, 0.25f, 0.25f, 0.5f));
    // An object of its own, because the pipe already carries the smoke's particle system.
    GameObject* flameObject = GameObject::Create("Flame", pipe->transform());
    ParticleSystem* flame = AddSmoke(flameObject, 0.15f, 0.3f, Color(1.0f, 0.4f, 0.1f, 1.0f));
    // The flame emits nothing and its light has zero intensity at first, so only smoke shows until
    // something raises them.
    flame->emission().SetEnabled(false);
    GameObject* lightObject = GameObject::Create("Flame Light", flameObject->transform());
    auto* light = lightObject->AddComponent<Light>();
    light->type = LightType::Point;
    light->range = 3.0f;
    light->intensity = 0.0f;
    auto* exhaust = pipe->AddComponent<MOTA_Exhaust>();
    exhaust->flame = flame;
    exhaust->flameOnCutOff = false;  // a diesel bus does not pop on overrun
}

void AddParticles(Transform* root) {
    auto* particles = GameObject::Create("MOTA_Particles", root)->AddComponent<MOTA_Particles>();
    // Reset comes before the checks, so a template it supplies is kept and only the empty ones are
    // filled, each on its own.
    particles->Reset();
    // Without authored sparks the bus uses the game's own.
    if (!particles->contactSparkleTemplate)
        particles->contactSparkleTemplate = Prefab::Find("MOTA_Sparks");
    if (!particles->scratchSparkleTemplate)
        particles->scratchSparkleTemplate = Prefab::Find("MOTA_Sparks");
    if (!particles->wheelSparkleTemplate)
        particles->wheelSparkleTemplate = Prefab::Find("MOTA_Sparks");
}
}  // namespace

void AddCityBusEffects(Transform* root) {
    AddAudio(root);
    AddParticles(root);
    AddExhaust(root);
}

}  // namespace scenes
