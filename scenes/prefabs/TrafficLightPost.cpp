/*
 * Builds a traffic light around an FLW_TrafficLight on the root: a trigger box across the lane
 * and, off to the side, a pole with three lamps. The lamps come from a table, and the build loop
 * hands their renderers and light sources to the matching fields of the component. The sources
 * start at zero intensity, so the post is built unlit.
 */
#include "prefabs/TrafficLightPost.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

#include "Flowtide/Scripts/FLW_TrafficLight.h"

using namespace engine;

namespace scenes {

namespace {

constexpr float kPoleOffset = 2.8f;  ///< m to the right of the lane's middle
constexpr float kHeadHeight = 3.2f;  ///< m of the red lamp

struct Lamp {
    const char* name;
    float height;  ///< m below the red lamp
    Color color;
};
// The first letter of a name picks the fields in the build loop, where a name starting with
// neither R nor Y counts as green; renaming or adding a lamp needs a change there too.
const Lamp kLamps[] = {
    {"Red", 0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},
    {"Yellow", 0.45f, {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}},
    {"Green", 0.9f, {0.0f, 1.0f, 0.0f, 1.0f}},
};

// Clones afresh on each call, so one lamp can change colour without tinting the others or the
// pole.
std::shared_ptr<Material> Dark() {
    auto material = Primitives::DefaultMaterial()->Clone();
    material->SetColor({0.1f, 0.1f, 0.1f, 1.0f});
    return material;
}

}  // namespace

GameObject* BuildTrafficLightPost() {
    GameObject* root = GameObject::Create("FLW_TrafficLight");
    auto* light = root->AddComponent<FLW_TrafficLight>();
    auto* stopBox = root->AddComponent<BoxCollider>();
    stopBox->SetIsTrigger(true);
    // Centred at half its height, the box stands on the road; its side at 2 m stays clear of the
    // pole at 2.8 m.
    stopBox->SetCenter({0.0f, 1.0f, 0.0f});
    stopBox->SetSize({4.0f, 2.0f, 0.5f});
    light->triggerCollider = stopBox;

    GameObject* pole = Primitives::Create(PrimitiveType::Cylinder, "Pole");
    pole->transform()->SetParent(root->transform(), false);
    pole->transform()->SetLocalPosition({kPoleOffset, kHeadHeight * 0.5f, 0.0f});
    // The cylinder is 2 m tall at scale 1, so half of kHeadHeight yields the full 3.2 m.
    pole->transform()->SetLocalScale({0.15f, kHeadHeight * 0.5f, 0.15f});
    pole->GetComponent<MeshRenderer>()->SetMaterial(Dark());

    for (const Lamp& lamp : kLamps) {
        GameObject* bulb = Primitives::Create(PrimitiveType::Sphere, lamp.name);
        bulb->transform()->SetParent(root->transform(), false);
        // The lamps face the cars: they sit on the side of the pole toward them.
        bulb->transform()->SetLocalPosition({kPoleOffset, kHeadHeight - lamp.height, -0.15f});
        bulb->transform()->SetLocalScale({0.35f, 0.35f, 0.35f});
        auto* renderer = bulb->GetComponent<MeshRenderer>();
        renderer->SetMaterial(Dark());
        auto* source = bulb->AddComponent<Light>();
        source->color = lamp.color;
        source->range = 6.0f;
        source->intensity = 0.0f;
        if (lamp.name[0] == 'R') {
            light->redLight = renderer;
            light->redLightSource = source;
        } else if (lamp.name[0] == 'Y') {
            light->yellowLight = renderer;
            light->yellowLightSource = source;
        } else {
            light->greenLight = renderer;
            light->greenLightSource = source;
        }
    }
    return root;
}

void RegisterTrafficLightPostPrefab() {
    Prefab::Register("FLW_TrafficLight", BuildTrafficLightPost);
}

}  // namespace scenes
