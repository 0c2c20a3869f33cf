/*
 * Makes a disc that stands in for a fast wheel and fades it in with speed blur. The texture is
 * painted in code once, and the template built from it starts fully transparent. From then on
 * BlurredWheelFade copies the material's blur value into its alpha each frame, and UseBlurredWheel
 * hands the registered template to the vehicle settings.
 */
#include "prefabs/BlurredWheel.h"

#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/data/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "prefabs/RoundMeshes.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

using namespace engine;

namespace scenes {

namespace {

constexpr int kTextureSize = 64;     ///< texels across
constexpr float kDiscRadius = 0.5f;  ///< m, the bus's wheel
constexpr float kTyreFrom = 0.62f;   ///< share of the radius where the tyre starts
constexpr float kHubTo = 0.2f;       ///< share of the radius the hub covers

/// A spinning wheel seen as rings: a dark tyre with faint grooves, a grey smear where the
/// spokes turn and a solid hub; transparent outside the disc.
std::shared_ptr<Texture2D> SmearedWheelTexture() {
    auto texture = std::make_shared<Texture2D>(kTextureSize, kTextureSize);
    texture->name = "BlurredWheel";
    texture->wrapMode = TextureWrapMode::Clamp;
    const float half = 0.5f * static_cast<float>(kTextureSize);
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // Measured from the texel's centre and scaled to -1..1: x = 0 gives (0.5 - 32) / 32,
            // about -0.98, and x = 63 gives 0.98. Corners reach r of about 1.39 and stay
            // transparent.
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            Color texel(0.0f, 0.0f, 0.0f, 0.0f);
            if (r <= 1.0f && r > kTyreFrom) {
                // The ripple is at most 0.04, less than the base of 0.07, so the colour never
                // drops below zero.
                const float groove = 0.04f * std::sin(r * 60.0f);
                texel = Color(0.07f + groove, 0.07f + groove, 0.08f + groove, 0.92f);
            } else if (r <= kTyreFrom && r > kHubTo) {
                const float smear = 0.08f * std::sin(r * 25.0f);
                texel = Color(0.55f + smear, 0.56f + smear, 0.58f + smear, 0.7f);
            } else if (r <= kHubTo) {
                texel = Color(0.4f, 0.4f, 0.42f, 0.95f);
            }
            texture->SetPixel(x, y, texel);
        }
    }
    texture->Apply();
    return texture;
}

// Looks the property up once, on first use, as LateUpdate needs the id every frame.
int BlurId() {
    static const int id = Shader::PropertyToID("_BlurIntensity");
    return id;
}

}  // namespace

void BlurredWheelFade::Awake() {
    renderer_ = GetComponent<MeshRenderer>();
}

// Runs after the frame's Update calls, so a blur value set in one of them shows in the same frame.
// Without a renderer or material it does nothing.
void BlurredWheelFade::LateUpdate() {
    MeshRenderer* renderer = renderer_.get();
    if (!renderer) return;
    const auto& material = renderer->material();
    if (!material) return;
    // Clamped because the value becomes an alpha: 0.4 stays 0.4, while 1.7 becomes 1. The colour
    // stays white so the texture's own shades are kept.
    const float blur = Mathf::Clamp01(material->GetFloat(BlurId()));
    material->SetColor(Color(1.0f, 1.0f, 1.0f, blur));
}

GameObject* BuildBlurredWheel() {
    // Texture and mesh are static, so they are generated on the first call and shared by every
    // later wheel.
    static const std::shared_ptr<Texture2D> texture = SmearedWheelTexture();
    static const std::shared_ptr<Mesh> disc = BuildDisc(kDiscRadius);
    GameObject* pivot = GameObject::Create("MOTA_WheelBlur");
    GameObject* wheel = GameObject::Create("BlurredWheel", pivot->transform());
    wheel->AddComponent<MeshFilter>()->SetSharedMesh(disc);
    // A clone, so that the texture and the alpha of zero set below don't end up on the default
    // material other objects use.
    auto material = Primitives::DefaultMaterial()->Clone();
    material->name = "BlurredWheel";
    material->SetMainTexture(texture);
    material->SetColor(Color(1.0f, 1.0f, 1.0f, 0.0f));
    material->renderQueue = 3000;
    wheel->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    wheel->AddComponent<BlurredWheelFade>();
    return pivot;
}

// Does nothing without settings, and a blur template already set there is kept.
void UseBlurredWheel() {
    MOTA_Settings* settings = MOTA_Settings::Instance();
    if (!settings || settings->wheelBlur) return;
    // Looked up before registering, so settings that lost their template get the existing one back
    // and the name is not registered twice.
    std::shared_ptr<Prefab> prefab = Prefab::Find("MOTA_WheelBlur");
    if (!prefab) prefab = Prefab::Register("MOTA_WheelBlur", BuildBlurredWheel);
    settings->wheelBlur = prefab;
}

}  // namespace scenes
