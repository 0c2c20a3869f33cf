#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Transform;

/// A named builder of an object hierarchy. Fields that hold a prefab hold a shared Prefab;
/// the registry finds them by name.
class Prefab : public Object {
  public:
    using Builder = std::function<GameObject*()>;

    Prefab() = default;
    Prefab(std::string prefabName, Builder builder) : build(std::move(builder)) {
        name = std::move(prefabName);
    }

    Builder build;

    static std::shared_ptr<Prefab> Register(std::string name, Builder builder);
    static std::shared_ptr<Prefab> Find(std::string_view name);
};

/// Builds a fresh copy inside a build scope, places it and wakes it (when active) before
/// returning. A missing prefab or builder is an error line and null.
GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(std::string_view prefabName, const Vector3& position,
                        const Quaternion& rotation, Transform* parent = nullptr);

}  // namespace engine
