#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/WorldSystem.h"

namespace engine {

namespace detail {
class RoutineScheduler;
class DelayedCalls;
}  // namespace detail

struct WorldOptions {
    float fixedDeltaTime = 0.02f;      ///< s
    float maximumDeltaTime = 0.3333f;  ///< s; a longer frame is cut to this
    float frameDelta = 1.0f / 60.0f;   ///< s; the headless host's fixed frame length
};

/// Objects created while a build scope is open do not wake until the outermost scope
/// closes; then every one of them wakes (and is enabled) in execution order. Scene and
/// prefab builders run inside one, so authored values are in place before Awake.
class BuildScope {
  public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

/// The engine's world: the frame loop, the objects it owns, their scenes and the systems.
/// Routines and delayed calls are kept by helpers it runs at their points of the frame. Tests
/// create a fresh world; the newest live world is the current one.
class World {
  public:
    explicit World(WorldOptions options = {});
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    /// One frame with the host's fixed frame delta.
    void Frame() { Frame(options_.frameDelta); }
    /// One frame after `realDelta` seconds of wall-clock time.
    void Frame(float realDelta);
    void RunFrames(int frames);
    /// Frames of the fixed delta until at least `seconds` of unscaled time have passed.
    void RunFor(float seconds);

    /// The system of type S, created on first use.
    template <class S>
    S& System() {
        auto it = systemIndex_.find(typeid(S));
        if (it != systemIndex_.end()) return static_cast<S&>(*systems_[it->second]);
        auto system = std::make_unique<S>(*this);
        S& ref = *system;
        systemIndex_[typeid(S)] = systems_.size();
        systems_.push_back(std::move(system));
        return ref;
    }
    template <class S>
    S* FindSystem() const {
        auto it = systemIndex_.find(typeid(S));
        return it == systemIndex_.end() ? nullptr : static_cast<S*>(systems_[it->second].get());
    }

    const WorldOptions& options() const { return options_; }
    /// Replaces the wall clock of realtimeSinceStartup; the headless host advances it by each
    /// frame's real delta so runs are reproducible.
    double realtime() const { return realtime_; }

    /// Every live game object in scene order: loaded scenes, then the persistent one.
    template <class Fn>
    void ForEachObject(bool includeInactive, Fn&& fn) const;

    /// This world's clocks; Time reads and sets them.
    struct Clock {
        float deltaTime = 0, unscaledDeltaTime = 0, fixedDeltaTime = 0.02f;  ///< s
        double time = 0, unscaledTime = 0, fixedTime = 0;                    ///< s
        int frameCount = 0;
        long long fixedStepCount = 0;
        float timeScale = 1.0f, maximumDeltaTime = 0.3333f;  ///< unitless; s
        bool inFixedStep = false;
        double fixedAccumulator = 0;  ///< s of game time the fixed steps still owe
    };
    const Clock& clock() const { return clock_; }

    /// Calls handed to this world's main thread (MainThreadQueue::Default() while it is the
    /// current world); drained once per frame after the systems' Input.
    MainThreadQueue& mainThreadQueue() { return *mainThreadQueue_; }

    // Scene registry, read through SceneManager.
    struct SceneEntry {
        int buildIndex;
        std::string name;
        SceneManager::Builder build;
    };

  private:
    // The engine's own classes drive objects, lifecycle, scenes and routines through these.
    friend class BuildScope;
    friend class Object;
    friend class GameObject;
    friend class Behaviour;
    friend class Transform;
    friend class SceneManager;
    friend class Time;
    friend struct Routine::promise_type;
    friend class MainThreadQueue;
    friend class Application;

    struct PendingDestroy {
        Ref<Object> target;
        double due;  ///< s of game time
    };
    struct Parts;

    /// OnApplicationPause / OnApplicationFocus / OnApplicationQuit to every awoken behaviour
    /// on an active object; Application sends them as its one run state changes.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    Clock& mutableClock() { return clock_; }
    detail::RoutineScheduler& routines();
    detail::DelayedCalls& delayedCalls();

    GameObject* CreateObject(std::string name, Transform* parent);
    void OnComponentAttached(GameObject* go, Component* c);
    void OnActiveChanged(GameObject* go, bool nowActiveInHierarchy);
    void OnBehaviourEnabledChanged(Behaviour* b);
    void RequestDestroy(Object* obj, float delay);
    void DestroyNow(Object* obj);
    void MakePersistent(Object* obj);
    void SetRootScene(GameObject* go, Scene* scene);
    Scene* activeScene() const { return activeScene_; }
    Scene* persistentScene() const { return persistent_.get(); }
    Scene* sceneForNewObjects() const;
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }

    void AddScene(int buildIndex, std::string name, SceneManager::Builder build);
    bool RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> op);
    const std::vector<SceneEntry>& sceneEntries() const { return sceneEntries_; }

    template <class Fn>
    void SendToAwokenBehaviours(Fn&& send);
    void RunStarts();
    void RunFixedSteps();
    void RunDestroys();
    void LoadPendingScene();
    void UnloadScene(Scene* scene);

    void WakeObjects(std::span<GameObject* const> objects);
    void EnableBehaviour(Behaviour* b);
    void DisableBehaviour(Behaviour* b);
    void AddToFrameLists(Behaviour* b);
    void RemoveFromFrameLists(Behaviour* b);
    void CollectSubtree(GameObject* go, std::vector<GameObject*>& out, bool activeOnly) const;
    /// Appends the behaviours of `objects`, each object's in order.
    static void BehavioursOf(std::span<GameObject* const> objects,
                             std::vector<Ref<Behaviour>>& out);
    void DestroyHierarchies(const std::vector<GameObject*>& roots);
    void DestroyComponent(Component* c);
    void ReleaseObject(GameObject* go);

    WorldOptions options_;
    Clock clock_;
    double realtime_ = 0;
    World* previous_ = nullptr;
    std::shared_ptr<MainThreadQueue> mainThreadQueue_;

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;  ///< loaded scenes, active first
    std::unique_ptr<Scene> persistent_;
    Scene* activeScene_ = nullptr;
    Scene* buildingScene_ = nullptr;
    int nextSceneHandle_ = 1;
    long long nextSequence_ = 1;

    int buildDepth_ = 0;
    std::vector<GameObject*> pendingWake_;
    std::vector<Ref<Behaviour>> pendingStarts_;

    std::unique_ptr<Parts> parts_;  ///< hook lists, routines and delayed calls
    std::vector<PendingDestroy> destroys_;

    std::vector<SceneEntry> sceneEntries_;
    int pendingLoad_ = -1;
    std::vector<std::shared_ptr<AsyncOperation>> pendingOps_;
    Event<Scene*, LoadSceneMode> sceneLoaded_;
    Event<Scene*, Scene*> activeSceneChanged_;

    std::vector<std::unique_ptr<WorldSystem>> systems_;
    std::unordered_map<std::type_index, size_t> systemIndex_;
};

template <class Fn>
void World::ForEachObject(bool includeInactive, Fn&& fn) const {
    auto visit = [&](auto&& self, GameObject* go) -> bool {
        if (!includeInactive && !go->activeInHierarchy()) return true;
        if (!fn(go)) return false;
        for (Transform* child : go->transform()->children())
            if (!self(self, child->gameObject())) return false;
        return true;
    };
    for (const auto& scene : scenes_)
        for (GameObject* root : scene->GetRootGameObjects())
            if (!visit(visit, root)) return;
    if (persistent_)
        for (GameObject* root : persistent_->GetRootGameObjects())
            if (!visit(visit, root)) return;
}

}  // namespace engine
