#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class Transform;

/// Anything attached to a game object. The object owns its components.
class Component : public Object {
  public:
    GameObject* gameObject() const { return gameObject_; }
    /// The object's transform, kept here so the many per-frame reads cost one load.
    Transform* transform() const { return transform_; }

    std::string ToString() const override;

    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& out) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    /// Creation order across the world; breaks ties between equal execution orders.
    long long creationSequence() const { return sequence_; }

    /// The `componentKinds` bits its class (or a base) declares, so a walk over many objects
    /// (the UI's draw list) tells a graphic from the rest without a cast; 0 for the others.
    std::uint32_t kinds() const { return kinds_; }

  private:
    friend class GameObject;
    friend class World;
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  ///< the object's; follows it when a subclass replaces it
    long long sequence_ = 0;
    std::uint32_t kinds_ = 0;
    bool destroyRequested_ = false;
};

namespace detail {
template <class T>
constexpr std::uint32_t KindsOf() {
    if constexpr (requires { T::componentKinds; }) {
        return T::componentKinds;
    } else {
        return 0;
    }
}
}  // namespace detail

}  // namespace engine
