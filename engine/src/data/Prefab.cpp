/*
 * Keeps named builder functions as assets in Resources and runs them to create game objects. Every
 * Instantiate overload ends in Build, which runs the builder and then places the result; the
 * overload by name first calls Find, which uses the same prefix as Register.
 */
#include "engine/data/Prefab.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"

namespace engine {

namespace {
const std::string kPrefix = "prefabs/";

// The rotation is dereferenced whenever a position is given, so callers pass both or neither.
GameObject* Build(const Prefab* prefab, Transform* parent, const Vector3* position,
                  const Quaternion* rotation) {
    if (!IsAlive(prefab) || !prefab->build) {
        Debug::LogError("The object you want to instantiate is null.");
        return nullptr;
    }
    BuildScope scope;
    GameObject* go = prefab->build();
    if (!go) {
        Debug::LogError("The prefab '" + prefab->name + "' built nothing");
        return nullptr;
    }
    // The pose is set after the parent, so it is applied to an object already in its final place
    // in the hierarchy.
    if (parent) go->transform()->SetParent(parent, false);
    if (position) go->transform()->SetPositionAndRotation(*position, *rotation);
    return go;
}
}  // namespace

std::shared_ptr<Prefab> Prefab::Register(std::string name, Builder builder) {
    auto prefab = std::make_shared<Prefab>(name, std::move(builder));
    // A name already taken is overwritten: Find then gives the newer prefab.
    Resources::Add(kPrefix + name, prefab);
    return prefab;
}

std::shared_ptr<Prefab> Prefab::Find(std::string_view name) {
    // Null for an unknown name and also for an asset under it that is not a Prefab.
    return std::dynamic_pointer_cast<Prefab>(Resources::Find(kPrefix + std::string(name)));
}

GameObject* Instantiate(const Prefab* prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    return Build(prefab, parent, &position, &rotation);
}

GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
    return Build(prefab, parent, nullptr, nullptr);
}

GameObject* Instantiate(std::string_view prefabName, const Vector3& position,
                        const Quaternion& rotation, Transform* parent) {
    auto prefab = Prefab::Find(prefabName);
    if (!prefab) {
        Debug::LogError("No prefab named '" + std::string(prefabName) + "'");
        return nullptr;
    }
    return Build(prefab.get(), parent, &position, &rotation);
}

}  // namespace engine
