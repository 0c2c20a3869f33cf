#include "prefabs/TriggerPad.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

using namespace engine;

namespace scenes {

namespace {
constexpr int kIgnoreRaycastLayer = 2;  ///< the layer raycasts skip by default
}  // namespace

GameObject* AddPropBlock(const char* name, Transform* parent, const Vector3& position,
                         const Vector3& size, const Color& paint) {
    GameObject* block = Primitives::Create(PrimitiveType::Cube, name);
    block->transform()->SetParent(parent, false);
    block->transform()->SetLocalPosition(position);
    block->transform()->SetLocalScale(size);
    auto material = Primitives::DefaultMaterial()->Clone();
    material->SetColor(paint);
    block->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return block;
}

GameObject* BuildTriggerPad(const char* name, const Vector3& size, const Color& paint) {
    GameObject* root = GameObject::Create(name);
    // Stations and zones stand in the traffic's lanes: their pads keep out of the cars' rays, or
    // a car would wait before one for good.
    root->SetLayer(kIgnoreRaycastLayer);
    auto* trigger = root->AddComponent<BoxCollider>();
    trigger->SetSize(size);
    trigger->SetCenter({0.0f, size.y * 0.5f, 0.0f});
    trigger->SetIsTrigger(true);
    AddPropBlock("Pad", root->transform(), {0.0f, 0.01f, 0.0f}, {size.x, 0.02f, size.z}, paint);
    return root;
}

}  // namespace scenes
