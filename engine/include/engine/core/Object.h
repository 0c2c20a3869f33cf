#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Component;

namespace detail {
/// Shared between an object and every Ref to it; outlives the object so a Ref can tell.
struct LifeToken {
    bool alive = true;
};

/// Offers every component of the current world's objects, in scene-wide lookup order, to
/// `visit` until it returns false.
void VisitComponents(bool includeInactive, bool (*visit)(Component*, void*), void* context);
}  // namespace detail

/// Base of game objects, components and assets.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;

    int GetInstanceID() const { return instanceId_; }
    /// The class name without namespaces, e.g. "Rigidbody".
    std::string TypeName() const;
    /// name + " (" + TypeName + ")"; a component shows its object's name.
    virtual std::string ToString() const;

    const std::shared_ptr<detail::LifeToken>& lifeToken() const { return life_; }
    bool alive() const { return life_->alive; }

    /// Game objects and components go at the end of the frame (or after `delay` seconds of
    /// game time); OnDisable, then OnDestroy, children first.
    static void Destroy(Object* obj, float delay = 0.0f);
    static void DestroyImmediate(Object* obj);
    /// Moves the object's root into the persistent scene, which survives scene loads.
    static void DontDestroyOnLoad(Object* obj);

    /// Scene-wide lookups over the loaded scenes and the persistent scene: roots in creation
    /// order, each hierarchy depth-first in child order.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        T* found = nullptr;
        detail::VisitComponents(
            includeInactive,
            [](Component* c, void* context) {
                auto* t = dynamic_cast<T*>(c);
                if (t) *static_cast<T**>(context) = t;
                return t == nullptr;
            },
            &found);
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        detail::VisitComponents(
            includeInactive,
            [](Component* c, void* context) {
                if (auto* t = dynamic_cast<T*>(c))
                    static_cast<std::vector<T*>*>(context)->push_back(t);
                return true;
            },
            &out);
        return out;
    }

  protected:
    /// Called by owners right before the object's memory goes away.
    void MarkDestroyed() { life_->alive = false; }

  private:
    friend class World;
    std::shared_ptr<detail::LifeToken> life_;
    int instanceId_;
};

/// True for a live object; false for null and for destroyed objects.
inline bool IsAlive(const Object* o) {
    return o != nullptr && o->alive();
}

}  // namespace engine
