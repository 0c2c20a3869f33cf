#pragma once
#include <mutex>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// A scene singleton of the vehicle component: the cached instance, else the scene's first T,
/// else a new object named after T that carries a new T. The instance ends with its scene.
template <class T>
class MOTA_Singleton : public MOTA_GenericComponent {
  public:
    static T* Instance() {
        // Recursive: creating the instance wakes it, and its wake may read Instance again.
        std::lock_guard<std::recursive_mutex> guard(m_Lock);
        if (T* live = m_Instance.get()) return live;
        m_Instance = engine::Object::FindObjectOfType<T>();
        if (!m_Instance) {
            engine::GameObject* host = engine::GameObject::Create("Singleton");
            T* created = host->AddComponent<T>();
            host->name = created->TypeName();
            m_Instance = created;
        }
        return m_Instance.get();
    }

    /// The instance that Instance() has found or made and that still lives; none otherwise.
    /// Never searches or creates, for readers that must not bring a singleton into a scene.
    static T* Live() { return m_Instance.get(); }

  private:
    static inline engine::Ref<T> m_Instance;
    static inline std::recursive_mutex m_Lock;
};
