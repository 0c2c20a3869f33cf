/*
 * Game objects own an ordered component list and report creation, activation changes and component
 * attachment to World::Current(). Slot 0 of the list holds the Transform, which the components
 * also point at directly, and the parent links between transforms decide whether an object counts
 * as active. The static lookups walk the world's objects with a callback that returns false to
 * stop, and yield null or an empty vector when there is no world.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::uint64_t g_layerChanges = 0;  // objects live on the main thread
}  // namespace

namespace detail {
void PrepareBehaviour(Behaviour* b, std::uint32_t hookMask, int executionOrder) {
    b->hookMask_ = hookMask;
    b->executionOrder_ = executionOrder;
}
}  // namespace detail

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World* world = World::Current();
    if (!world) {
        Debug::LogError("GameObject::Create without a world: " + name);
        return nullptr;
    }
    return world->CreateObject(std::move(name), parent);
}

GameObject::~GameObject() {
    // Components go in reverse order so later ones may still see earlier ones.
    while (!components_.empty()) components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_; t; t = t->parent())
        if (!t->gameObject()->activeSelf_) return false;
    return true;
}

// The world hears only about a change of the effective state. Under an inactive parent,
// SetActive(true) stores the flag, but was and now are both false and no notification goes out.
void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    const bool was = activeInHierarchy();
    activeSelf_ = active;
    const bool now = activeInHierarchy();
    if (was != now) World::Current()->OnActiveChanged(this, now);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Debug::LogError(
            "A game object can only be in one layer. The layer needs to be in the range "
            "[0...31]");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    // Reached only on a real change, so two equal layerChanges() readings mean SetLayer changed
    // nothing in between.
    ++g_layerChanges;
}

std::uint64_t GameObject::layerChanges() {
    return g_layerChanges;
}

Scene* GameObject::scene() const {
    return scene_;
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    // The mask is read once here, so PrepareBehaviour has to run before the attachment for its
    // bits to count.
    if (auto* b = dynamic_cast<Behaviour*>(raw)) behaviourHooks_ |= b->hookMask();
    components_.push_back(std::move(component));
    // Comes last so that the world receives a component whose back-pointers are set and which the
    // list already owns.
    World::Current()->OnComponentAttached(this, raw);
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    Transform* old = transform_;
    replacement->gameObject_ = this;
    replacement->sequence_ = old->sequence_;
    replacement->CopyHierarchyFrom(*old);
    transform_ = replacement.get();
    // Destroys the old transform, so everything taken from it must be copied above this line.
    components_[0] = std::move(replacement);
    // Components hold the transform as a raw pointer and would otherwise keep pointing at the
    // destroyed one.
    for (const auto& component : components_) component->transform_ = transform_;
}

namespace {
GameObject* FindIn(World* world, const std::function<bool(GameObject*)>& match) {
    GameObject* found = nullptr;
    world->ForEachObject(false, [&](GameObject* go) {
        if (match(go)) {
            found = go;
            return false;
        }
        return true;
    });
    return found;
}
}  // namespace

GameObject* GameObject::Find(std::string_view name) {
    World* world = World::Current();
    if (!world) return nullptr;
    const auto slash = name.find('/');
    if (slash == std::string_view::npos)
        return FindIn(world, [&](GameObject* go) { return go->name == name; });
    // For "A/B/C" the head is "A" and the rest, "B/C", is resolved from that object's transform.
    const auto head = name.substr(0, slash);
    const auto rest = name.substr(slash + 1);
    GameObject* found = nullptr;
    world->ForEachObject(false, [&](GameObject* go) {
        // Only parentless objects can match the head. One that lacks the rest of the path does not
        // end the search, so a later root of the same name still gets its turn.
        if (go->transform()->parent() || go->name != head) return true;
        Transform* t = go->transform()->Find(rest);
        if (t && t->gameObject()->activeInHierarchy()) {
            found = t->gameObject();
            return false;
        }
        return true;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    World* world = World::Current();
    if (!world) return nullptr;
    return FindIn(world, [&](GameObject* go) { return go->tag_ == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World* world = World::Current();
    if (!world) return out;
    world->ForEachObject(false, [&](GameObject* go) {
        if (go->tag_ == tag) out.push_back(go);
        return true;
    });
    return out;
}

std::string Component::ToString() const {
    return (gameObject_ ? gameObject_->name : name) + " (" + TypeName() + ")";
}

// Needs an attached component, since gameObject_ is followed directly, unlike in ToString.
const std::string& Component::tag() const {
    return gameObject_->tag();
}

bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

}  // namespace engine
