/*
 * Builds the objects for tyre marks, dust and sparks, and registers them as prefabs. Registration
 * then walks the shared ground materials and fills in whichever mark, sound or particle effect an
 * entry lacks. Sounds are synthesised from a tone, not loaded, and the choice of tone depends on
 * the entry's position in the list.
 */
#include "Skidmarks.h"

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

#include "Motadrive/Scripts/Others/MOTA_Skidmarks.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"

using namespace engine;

namespace scenes {

namespace {
constexpr float kSkidClipLength = 1.0f;  ///< s, looped while the tyre slips

/// A hard surface squeals; soft ones hiss.
std::shared_ptr<AudioClip> SkidSound(size_t groundIndex) {
    // The index keeps the clip names distinct. If no clip can be created, null is returned and the
    // entry stays without a sound.
    auto clip = AudioClip::Create("Skid_" + std::to_string(groundIndex), kSkidClipLength, 1, 22050);
    if (!clip) return nullptr;
    AudioTone tone;
    // Only the first entry gets the squeal, a tone sliding from 880 down to 840; all later ones
    // get noise. Reordering the friction list therefore changes which ground squeals.
    if (groundIndex == 0) {
        tone.wave = AudioWave::Triangle;
        tone.pitch = 880.0f;
        tone.endPitch = 840.0f;
        tone.volume = 0.35f;
    } else {
        tone.wave = AudioWave::Noise;
        tone.volume = 0.25f;
    }
    clip->SetTone(tone);
    return clip;
}
}  // namespace

GameObject* BuildSkidmarks() {
    GameObject* root = GameObject::Create("Skidmarks");
    auto* filter = root->AddComponent<MeshFilter>();
    // A new empty mesh for each object built, so two sets of marks do not share geometry.
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Skidmarks";
    filter->SetMesh(mesh);
    auto material = std::make_shared<Material>();
    material->name = "Skidmarks";
    material->SetColor(Color(0.05f, 0.05f, 0.05f, 0.8f));
    material->renderQueue = 3000;
    root->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    root->AddComponent<MOTA_Skidmarks>();
    return root;
}

namespace {
// Common setup for the looping effects. They do not start by themselves, so a builder that wants
// that must switch it on afterwards, and at most 48 particles exist at once.
GameObject* Particles(const char* name, float lifetime, float size, float speed, Color colour) {
    GameObject* root = GameObject::Create(name);
    auto main = root->AddComponent<ParticleSystem>()->main();
    main.SetLoop(true);
    main.SetPlayOnAwake(false);
    main.SetStartLifetime(lifetime);
    main.SetStartSize(size);
    main.SetStartSpeed(speed);
    main.SetStartColor(colour);
    main.SetMaxParticles(48);
    return root;
}
}  // namespace

GameObject* BuildGroundDust() {
    GameObject* dust = Particles("GroundDust", 1.2f, 0.8f, 1.0f, Color(0.45f, 0.42f, 0.38f, 0.5f));
    // Always playing: the wheel switches its emission.
    dust->GetComponent<ParticleSystem>()->main().SetPlayOnAwake(true);
    return dust;
}

// Short and fast: at speed 6 for 0.3 s, a spark covers about 1.8 m. It keeps the default of not
// playing until told to.
GameObject* BuildSparks() {
    return Particles("Sparks", 0.3f, 0.08f, 6.0f, Color(1.0f, 0.75f, 0.3f, 1.0f));
}

void RegisterGroundEffects() {
    Prefab::Register("MOTA_Sparks", BuildSparks);
    auto dust = Prefab::Register("MOTA_GroundDust", BuildGroundDust);
    auto prefab = Prefab::Register("MOTA_Skidmarks", BuildSkidmarks);
    MOTA_GroundMaterials* grounds = MOTA_GroundMaterials::Instance();
    // The prefabs are already registered by now, so they remain available without the ground
    // materials.
    if (!grounds) return;
    for (size_t i = 0; i < grounds->frictions.size(); ++i) {
        auto& entry = grounds->frictions[i];
        // Values already set are kept, so an entry can bring its own effects and a second call
        // does not replace them. Marks and dust share one prefab across entries, while each sound
        // is made for its own entry.
        if (!entry.skidmark) entry.skidmark = prefab;
        if (!entry.groundSound) entry.groundSound = SkidSound(i);
        if (!entry.groundParticles) entry.groundParticles = dust;
    }
}

}  // namespace scenes
