/*
 * Static access to the scenes of the current world. Each call finds the world anew through
 * Require() and forwards to it, so scenes, requests and events belong to whichever world is
 * current at that moment. Loading by name first turns the name into a build index.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {
World& Require() {
    World* w = World::Current();
    if (!w) {
        // Scenes live in a world; a static fallback keeps callers safe in odd set-ups.
        static World fallback;
        // Built on first use and shared by later calls that find no current world; scenes added
        // then are listed in this one.
        return fallback;
    }
    return *w;
}
}  // namespace

void SceneManager::AddScene(int buildIndex, std::string name, Builder build) {
    Require().AddScene(buildIndex, std::move(name), std::move(build));
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(Require().sceneEntries().size());
}

void SceneManager::LoadScene(int buildIndex) {
    Require().RequestLoad(buildIndex, nullptr);
}

// The first entry with the name wins. A miss is logged here and returns -1, so callers need not
// report it again.
int SceneManager::BuildIndexOf(std::string_view name) {
    for (const auto& e : Require().sceneEntries())
        if (e.name == name) return e.buildIndex;
    Debug::LogError("Scene '" + std::string(name) +
                    "' couldn't be loaded because it has not been added to the build settings");
    return -1;
}

void SceneManager::LoadScene(std::string_view name) {
    if (const int index = BuildIndexOf(name); index >= 0) Require().RequestLoad(index, nullptr);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    // A refused request returns null, so the caller never holds an operation that no load will
    // complete.
    if (!Require().RequestLoad(buildIndex, op)) return nullptr;
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    return index >= 0 ? LoadSceneAsync(index) : nullptr;
}

Scene* SceneManager::GetActiveScene() {
    return Require().activeScene();
}
Scene* SceneManager::persistentScene() {
    return Require().persistentScene();
}

// Subscribing through this reference attaches to the world current now, not to one that becomes
// current later.
Event<Scene*, LoadSceneMode>& SceneManager::sceneLoaded() {
    return Require().sceneLoaded_;
}
Event<Scene*, Scene*>& SceneManager::activeSceneChanged() {
    return Require().activeSceneChanged_;
}

}  // namespace engine
