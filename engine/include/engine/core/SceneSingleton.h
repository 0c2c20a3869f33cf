#pragma once
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

/// The scene-singleton rule the game's components share: the cached instance while it lives, else
/// the scene's first T, else a new object named after T that carries a new T. The instance ends
/// with its scene.
template <class T>
class SceneSingleton {
  public:
    static T* Get() {
        // Recursive: creating the instance wakes it, and its wake may read the instance again.
        std::lock_guard<std::recursive_mutex> guard(lock_);
        if (T* live = instance_.get()) return live;
        instance_ = Object::FindObjectOfType<T>();
        if (!instance_) {
            GameObject* host = GameObject::Create("Singleton");
            T* created = host->AddComponent<T>();
            host->name = created->TypeName();
            instance_ = created;
        }
        return instance_.get();
    }

    /// The instance Get() has found or made and that still lives; none otherwise. Never searches
    /// or creates.
    static T* Live() { return instance_.get(); }

  private:
    static inline Ref<T> instance_;
    static inline std::recursive_mutex lock_;
};

}  // namespace engine
