/*
 * Makes a single-colour cube under a parent, with the position as its centre and the size applied
 * as its local scale, so a scaled parent scales the block too.
 */
#include "prefabs/Scenery.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"

using namespace engine;

namespace scenes {

GameObject* MakeBlock(const std::string& name, Transform* parent, const Vector3& position,
                      const Vector3& size, Color color) {
    GameObject* block = Primitives::Create(PrimitiveType::Cube, name);
    block->transform()->SetParent(parent, false);
    block->transform()->SetLocalPosition(position);
    block->transform()->SetLocalScale(size);
    // A material per block, so recolouring one leaves the others unchanged.
    auto material = std::make_shared<Material>();
    material->name = name;
    material->SetColor(color);
    block->GetComponent<MeshRenderer>()->SetSharedMaterial(material);
    return block;
}

}  // namespace scenes
