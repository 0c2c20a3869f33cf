/*
 * Hangs a customizer with its upgrade managers under the bus's root and builds the objects that
 * those managers switch or recolour. AddCityBusCustomization creates the customizer first, then
 * passes its transform to one helper per feature; each helper makes a manager, builds its models
 * below it and stores references to them in the manager's fields. The spoiler, sirens, decals and
 * neon are all built up front but left inactive. Decal and neon materials come from two shared
 * lists, while the paint works on the material already worn by the bus's body. The changeable
 * wheels are separate prefabs, registered by name.
 */
#include "prefabs/CityBusCustomization.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include "Motadrive/Scripts/Base/MOTA_TryGetComponentInChildren.h"
#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Decal.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Neon.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Paint.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Siren.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Spoiler.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_CustomizationManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_DecalManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_NeonManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_PaintManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SirenManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SpoilerManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_UpgradeManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_WheelManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

using namespace engine;

namespace scenes {

namespace {

// The 12 m body of the bus: 2.55 m wide, 2.8 m tall, its centre 1.75 m above the root.
constexpr float kHalfWidth = 1.275f;  ///< m
constexpr float kHalfLength = 6.0f;   ///< m
// The body's centre plus half its height: 1.75 + 1.4 = 3.15. The underbody is the same sum
// downwards, 1.75 - 1.4 = 0.35, so these heights must follow any change to the body's size.
constexpr float kRoofY = 3.15f;       ///< m above the root
constexpr float kBeltlineY = 1.2f;    ///< m above the root, where side decals sit
constexpr float kUnderbodyY = 0.35f;  ///< m above the root
// Given as the id to both the body painter and the spoiler, so the two address the same colour
// property.
constexpr const char* kPaintColor = "_Color";

// Makes a new material on each call, so two objects share a tint only when they are handed the
// same pointer.
std::shared_ptr<Material> Colored(const char* name, Color color) {
    auto material = std::make_shared<Material>();
    material->name = name;
    material->SetColor(color);
    return material;
}

// Position, rotation and scale are all relative to the parent, so a scaled parent stretches its
// children too. A null material leaves the primitive with the one it was created with.
GameObject* Shape(PrimitiveType type, const char* name, Transform* parent, Vector3 position,
                  Vector3 scale, std::shared_ptr<Material> material, Vector3 euler = {}) {
    GameObject* object = Primitives::Create(type, name);
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalPosition(position);
    object->transform()->SetLocalEulerAngles(euler);
    object->transform()->SetLocalScale(scale);
    if (material) object->GetComponent<MeshRenderer>()->SetSharedMaterial(std::move(material));
    return object;
}

GameObject* Child(const char* name, Transform* parent) {
    return GameObject::Create(name, parent);
}

void AddPaint(Transform* customizer, Transform* root) {
    // The body's livery is its own material: painting tints it and leaves every other object
    // alone.
    std::shared_ptr<Material> livery;
    // Looks at the root's direct children only, by the exact name "Body". If none has that name
    // and a renderer, livery stays null and the painter is left without a material; if several do,
    // the last one wins.
    for (Transform* child : root->children())
        if (child->gameObject()->name == "Body")
            if (auto* renderer = child->gameObject()->GetComponent<MeshRenderer>())
                livery = renderer->sharedMaterial();
    auto* manager = Child("MOTA_VehicleUpgrade_PaintManager", customizer)
                        ->AddComponent<MOTA_VehicleUpgrade_PaintManager>();
    auto* painter =
        Child("Body Paint", manager->transform())->AddComponent<MOTA_VehicleUpgrade_Paint>();
    painter->paintMaterial = livery;
    painter->id = kPaintColor;
    manager->paints = {painter};
}

void AddSpoiler(Transform* customizer) {
    auto* manager = Child("MOTA_VehicleUpgrade_SpoilerManager", customizer)
                        ->AddComponent<MOTA_VehicleUpgrade_SpoilerManager>();
    GameObject* wing = Shape(PrimitiveType::Cube, "Roof Wing", manager->transform(),
                             {0.0f, kRoofY + 0.25f, -kHalfLength + 0.4f}, {2.4f, 0.08f, 0.6f},
                             Colored("SpoilerPaint", Color::white()));
    // The wing's scale applies to the struts, so their numbers are fractions of it: x is 0.35 *
    // 2.4 = 0.84 m from the middle, the height 3 * 0.08 = 0.24 m and the centre 2 * 0.08 = 0.16 m
    // below the wing's. With the wing at 3.40 m, a strut runs from 3.12 m, 3 cm inside the roof,
    // up to the wing's underside at 3.36 m. Resizing the wing changes all of these.
    Shape(PrimitiveType::Cube, "Strut_L", wing->transform(), {-0.35f, -2.0f, 0.0f},
          {0.05f, 3.0f, 0.5f}, nullptr);
    Shape(PrimitiveType::Cube, "Strut_R", wing->transform(), {0.35f, -2.0f, 0.0f},
          {0.05f, 3.0f, 0.5f}, nullptr);
    auto* spoiler = wing->AddComponent<MOTA_VehicleUpgrade_Spoiler>();
    spoiler->bodyRenderer = wing->GetComponent<MeshRenderer>();
    // Matches the spoiler's place in the manager's list below; a second spoiler would need the
    // next index.
    spoiler->index = 0;
    spoiler->id = kPaintColor;
    wing->SetActive(false);
    manager->spoilers = {spoiler};
}

void AddSirens(Transform* customizer) {
    auto* manager = Child("MOTA_VehicleUpgrade_SirenManager", customizer)
                        ->AddComponent<MOTA_VehicleUpgrade_SirenManager>();
    struct Bar {
        const char* name;
        Color left, right;
    };
    for (const Bar& bar :
         {Bar{"Siren Police", Color(0.1f, 0.2f, 1.0f, 1.0f), Color(1.0f, 0.1f, 0.1f, 1.0f)},
          Bar{"Siren Works", Color(1.0f, 0.6f, 0.0f, 1.0f), Color(1.0f, 0.6f, 0.0f, 1.0f)}}) {
        GameObject* siren = Child(bar.name, manager->transform());
        // Both bars stand in this same place, so showing one means hiding the other. Half a lamp's
        // 0.2 m height equals the 0.1 m offset, which rests the lamps on the roof. Unlike the
        // wing, this parent is unscaled and the lamp sizes are plain metres.
        siren->transform()->SetLocalPosition({0.0f, kRoofY + 0.1f, kHalfLength - 0.8f});
        Shape(PrimitiveType::Cube, "Lamp_L", siren->transform(), {-0.35f, 0.0f, 0.0f},
              {0.6f, 0.2f, 0.3f}, Colored("SirenLamp", bar.left));
        Shape(PrimitiveType::Cube, "Lamp_R", siren->transform(), {0.35f, 0.0f, 0.0f},
              {0.6f, 0.2f, 0.3f}, Colored("SirenLamp", bar.right));
        manager->sirens.emplace_back(siren->AddComponent<MOTA_VehicleUpgrade_Siren>());
        siren->SetActive(false);
    }
}

void AddDecals(Transform* customizer) {
    auto* manager = Child("MOTA_VehicleUpgrade_DecalManager", customizer)
                        ->AddComponent<MOTA_VehicleUpgrade_DecalManager>();
    manager->decals = CityBusDecals();
    // Fully transparent: the quads wear it until a decal is chosen.
    manager->decal_Null = Colored("Decal None", Color(1.0f, 1.0f, 1.0f, 0.0f));
    struct Place {
        const char* name;
        Vector3 position;
        Vector3 scale;
        Vector3 euler;
        // Points at the manager's own field for this side, so the loop below can fill four
        // different fields with the same code.
        Ref<MOTA_VehicleUpgrade_Decal>* slot;
    };
    // Quads face -z: each is turned to face outwards, 2 cm off the body.
    const Place places[] = {
        {"Decal Front",
         {0.0f, kBeltlineY, kHalfLength + 0.02f},
         {2.0f, 0.4f, 1.0f},
         {0.0f, 180.0f, 0.0f},
         &manager->decalFront},
        {"Decal Back",
         {0.0f, kBeltlineY + 0.8f, -kHalfLength - 0.02f},
         {2.0f, 0.4f, 1.0f},
         {},
         &manager->decalBack},
        {"Decal Left",
         {-kHalfWidth - 0.02f, kBeltlineY, 0.0f},
         {10.0f, 0.35f, 1.0f},
         {0.0f, 90.0f, 0.0f},
         &manager->decalLeft},
        {"Decal Right",
         {kHalfWidth + 0.02f, kBeltlineY, 0.0f},
         {10.0f, 0.35f, 1.0f},
         {0.0f, -90.0f, 0.0f},
         &manager->decalRight},
    };
    for (const Place& place : places) {
        GameObject* quad = Shape(PrimitiveType::Quad, place.name, manager->transform(),
                                 place.position, place.scale, manager->decal_Null, place.euler);
        *place.slot = quad->AddComponent<MOTA_VehicleUpgrade_Decal>();
        quad->SetActive(false);
    }
}

void AddNeon(Transform* customizer) {
    auto* manager = Child("MOTA_VehicleUpgrade_NeonManager", customizer)
                        ->AddComponent<MOTA_VehicleUpgrade_NeonManager>();
    // Must come before the quad is built, which takes the first neon as its starting material.
    manager->neons = CityBusNeons();
    GameObject* glow =
        Shape(PrimitiveType::Quad, "Neon", manager->transform(), {0.0f, kUnderbodyY, 0.0f},
              {2.3f, 11.0f, 1.0f}, manager->neons[0], {90.0f, 0.0f, 0.0f});
    glow->AddComponent<MOTA_VehicleUpgrade_Neon>();
    glow->SetActive(false);
}

}  // namespace

const std::vector<std::shared_ptr<Material>>& CityBusDecals() {
    // Built on the first call and kept until the program ends, so every later call returns the
    // same material objects. That identity lets a material passed by a button be matched to an
    // entry here; it also means that tinting one changes it on every bus that wears it.
    static const std::vector<std::shared_ptr<Material>> decals{
        Colored("Decal Stripe Red", Color(0.85f, 0.1f, 0.1f, 1.0f)),
        Colored("Decal Stripe Blue", Color(0.1f, 0.3f, 0.9f, 1.0f)),
        Colored("Decal City Green", Color(0.1f, 0.65f, 0.25f, 1.0f))};
    return decals;
}

const std::vector<std::shared_ptr<Material>>& CityBusNeons() {
    static const std::vector<std::shared_ptr<Material>> neons{
        Colored("Neon Blue", Color(0.2f, 0.5f, 1.0f, 1.0f)),
        Colored("Neon Green", Color(0.2f, 1.0f, 0.4f, 1.0f))};
    return neons;
}

void AddCityBusCustomization(Transform* root) {
    // The handling upgrade tunes the driving aids: a bus built without them gets the default
    // ones rather than an upgrade that disables itself.
    if (!MOTA_TryGetComponentInChildren::Get<MOTA_Stability>(root->gameObject()))
        Child("MOTA_Stability", root)->AddComponent<MOTA_Stability>();
    auto* customizer = Child("MOTA_Customizer", root)->AddComponent<MOTA_Customizer>();
    // The same for every bus built here, so the name does not tell two buses apart.
    customizer->saveFileName = "CityBus";
    Transform* c = customizer->transform();
    AddPaint(c, root);
    Child("MOTA_VehicleUpgrade_WheelManager", c)->AddComponent<MOTA_VehicleUpgrade_WheelManager>();
    Child("MOTA_VehicleUpgrade_UpgradeManager", c)
        ->AddComponent<MOTA_VehicleUpgrade_UpgradeManager>();
    AddSpoiler(c);
    AddSirens(c);
    Child("MOTA_VehicleUpgrade_CustomizationManager", c)
        ->AddComponent<MOTA_VehicleUpgrade_CustomizationManager>();
    AddDecals(c);
    AddNeon(c);
}

GameObject* BuildChangeableWheel(float radius, float width, float r, float g, float b) {
    GameObject* wheel = GameObject::Create("Wheel");
    Shape(PrimitiveType::Cylinder, "Tyre", wheel->transform(), Vector3::zero(),
          {2.0f * radius, 0.5f * width, 2.0f * radius},
          Colored("Tyre Rubber", Color(0.08f, 0.08f, 0.08f, 1.0f)), {0.0f, 0.0f, 90.0f});
    // The rim on the outer face; the right side's copy is mirrored, so it faces out there too.
    Shape(PrimitiveType::Cylinder, "Rim", wheel->transform(), {-0.5f * width - 0.01f, 0.0f, 0.0f},
          {1.3f * radius, 0.02f, 1.3f * radius}, Colored("Rim", Color(r, g, b, 1.0f)),
          {0.0f, 0.0f, 90.0f});
    return wheel;
}

void RegisterChangeableWheelPrefabs() {
    Prefab::Register("MOTA_Wheel_Steel",
                     [] { return BuildChangeableWheel(0.5f, 0.3f, 0.45f, 0.45f, 0.48f); });
    Prefab::Register("MOTA_Wheel_Chrome",
                     [] { return BuildChangeableWheel(0.5f, 0.3f, 0.92f, 0.92f, 0.95f); });
    // The one model of a different size: 3 cm more radius and 4 cm more width than the other two.
    Prefab::Register("MOTA_Wheel_Sport",
                     [] { return BuildChangeableWheel(0.53f, 0.34f, 0.85f, 0.1f, 0.1f); });
}

}  // namespace scenes
