#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

/// A plain coloured box of the scenery (no collider), placed in `parent`'s space.
engine::GameObject* MakeBlock(const std::string& name, engine::Transform* parent,
                              const engine::Vector3& position, const engine::Vector3& size,
                              engine::Color color);

}  // namespace scenes
