#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

/// Looks only one level down: grandchildren are never visited.
class MOTA_TryGetComponentInChildren {
  public:
    /// The T on the first direct child (in child order) that carries one; none otherwise.
    template <class T>
    static T* Get(const engine::GameObject* object) {
        if (!object) return nullptr;
        for (engine::Transform* child : object->transform()->children()) {
            if (T* found = child->gameObject()->GetComponent<T>()) return found;
        }
        return nullptr;
    }
};
