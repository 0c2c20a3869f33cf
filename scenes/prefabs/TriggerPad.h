#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

/// A station's root: a trigger box of `size` standing on the ground at the root's origin, with
/// a thin painted pad under it so the driver sees where to stop.
engine::GameObject* BuildTriggerPad(const char* name, const engine::Vector3& size,
                                    const engine::Color& paint);
/// A solid painted block under `parent` (pumps, posts, signs), without collider.
engine::GameObject* AddPropBlock(const char* name, engine::Transform* parent,
                                 const engine::Vector3& position, const engine::Vector3& size,
                                 const engine::Color& paint);

}  // namespace scenes
