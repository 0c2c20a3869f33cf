/*
 * Builds the lamps of a city bus from one constant table. Each row becomes a thin tinted cube
 * carrying an engine Light and a MOTA_Light, parented to a holder that has the MOTA_Lights
 * component. A row's type picks a spot or a point light, and the sign of its z picks which way the
 * lamp faces. The engine lights start at zero intensity, and the row's brightness is handed to
 * MOTA_Light.
 */
#include "prefabs/CityBusLamps.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

using namespace engine;

namespace scenes {

namespace {

using Type = MOTA_Light::LightType;

constexpr float kFrontZ = 6.03f;  ///< m, just ahead of the body's front face
constexpr float kRearZ = -6.03f;  ///< m, just behind its rear face

struct LampSpec {
    const char* name;
    Type type;
    Vector3 position;  ///< m, local to the bus root
    Color color;
    // Goes to MOTA_Light, not to the engine Light.
    float intensity;
};

const Color kHeadlight{1.0f, 0.95f, 0.85f, 1.0f};
const Color kRed{1.0f, 0.08f, 0.05f, 1.0f};
const Color kAmber{1.0f, 0.55f, 0.0f, 1.0f};
const Color kWhite = Color::white();

// Left lamps have negative x and right lamps positive x at both ends of the bus. The front and
// rear indicators of one side share a light type, so a type can stand for several lamps.
const LampSpec kLamps[] = {
    {"Headlight_Low_L", Type::Headlight_LowBeam, {-0.95f, 0.8f, kFrontZ}, kHeadlight, 2.0f},
    {"Headlight_Low_R", Type::Headlight_LowBeam, {0.95f, 0.8f, kFrontZ}, kHeadlight, 2.0f},
    {"Headlight_High_L", Type::Headlight_HighBeam, {-0.6f, 0.8f, kFrontZ}, kHeadlight, 3.0f},
    {"Headlight_High_R", Type::Headlight_HighBeam, {0.6f, 0.8f, kFrontZ}, kHeadlight, 3.0f},
    {"Indicator_FL", Type::IndicatorLeftLight, {-1.15f, 0.8f, kFrontZ}, kAmber, 1.0f},
    {"Indicator_FR", Type::IndicatorRightLight, {1.15f, 0.8f, kFrontZ}, kAmber, 1.0f},
    {"Brakelight_L", Type::Brakelight, {-1.0f, 1.0f, kRearZ}, kRed, 1.5f},
    {"Brakelight_R", Type::Brakelight, {1.0f, 1.0f, kRearZ}, kRed, 1.5f},
    {"Taillight_L", Type::Taillight, {-1.0f, 1.25f, kRearZ}, kRed, 0.5f},
    {"Taillight_R", Type::Taillight, {1.0f, 1.25f, kRearZ}, kRed, 0.5f},
    {"Reverselight_L", Type::Reverselight, {-0.7f, 0.8f, kRearZ}, kWhite, 1.0f},
    {"Reverselight_R", Type::Reverselight, {0.7f, 0.8f, kRearZ}, kWhite, 1.0f},
    {"Indicator_RL", Type::IndicatorLeftLight, {-1.15f, 0.8f, kRearZ}, kAmber, 1.0f},
    {"Indicator_RR", Type::IndicatorRightLight, {1.15f, 0.8f, kRearZ}, kAmber, 1.0f},
};

/// A lamp glass facing out of its end of the bus, with its light source and, for the
/// headlights, a flare.
void AddLamp(Transform* holder, const LampSpec& spec) {
    GameObject* lamp = Primitives::Create(PrimitiveType::Cube, spec.name);
    Transform* t = lamp->transform();
    t->SetParent(holder, false);
    t->SetLocalPosition(spec.position);
    // Rear rows have z = -6.03 and are turned half round, so their local forward axis points
    // backwards, away from the bus.
    t->SetLocalRotation(Quaternion::Euler(0.0f, spec.position.z < 0.0f ? 180.0f : 0.0f, 0.0f));
    t->SetLocalScale({0.3f, 0.16f, 0.06f});
    // Each lamp tints its own clone, so one colour does not spill onto the next lamp. The resting
    // glass has 35% of the lamp colour: amber's green of 0.55 becomes about 0.19.
    auto glass = Primitives::DefaultMaterial()->Clone();
    glass->SetColor(spec.color * 0.35f);
    auto* renderer = lamp->GetComponent<MeshRenderer>();
    renderer->SetSharedMaterial(glass);

    const bool headlight =
        spec.type == Type::Headlight_LowBeam || spec.type == Type::Headlight_HighBeam;
    auto* light = lamp->AddComponent<Light>();
    light->type = headlight ? engine::LightType::Spot : engine::LightType::Point;
    light->color = spec.color;
    light->range = headlight ? 40.0f : 4.0f;
    light->spotAngle = 60.0f;
    // The lamp is dark when built.
    light->intensity = 0.0f;
    if (headlight) lamp->AddComponent<engine::LensFlare>();

    auto* part = lamp->AddComponent<MOTA_Light>();
    part->lightType = spec.type;
    part->intensity = spec.intensity;
    part->emissiveRenderer = renderer;
    part->emissiveColor = spec.color;
    part->useLensFlares = headlight;
}

}  // namespace

void AddCityBusLamps(Transform* root) {
    GameObject* holder = GameObject::Create("MOTA_Lights", root);
    holder->AddComponent<MOTA_Lights>();
    for (const LampSpec& spec : kLamps) AddLamp(holder->transform(), spec);
}

}  // namespace scenes
