#include "engine/core/World.h"

#include <algorithm>

#include "RoutineState.h"
#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

namespace {
World* g_current = nullptr;

bool OrderLess(const Behaviour* a, const Behaviour* b) {
    if (a->executionOrder() != b->executionOrder())
        return a->executionOrder() < b->executionOrder();
    return a->creationSequence() < b->creationSequence();
}

/// Sorts live entries by execution order; entries destroyed meanwhile are dropped first.
template <class List>
void SortByOrder(List& list) {
    std::erase_if(list, [](const auto& ref) { return !ref; });
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return OrderLess(a.get(), b.get()); });
}
}  // namespace

BuildScope::BuildScope() {
    if (World* w = World::Current()) w->BeginBuild();
}
BuildScope::~BuildScope() {
    if (World* w = World::Current()) w->EndBuild();
}

World* World::Current() {
    return g_current;
}

World::World(WorldOptions options) : options_(options) {
    previous_ = g_current;
    g_current = this;
    clock_.fixedDeltaTime = options.fixedDeltaTime;
    clock_.maximumDeltaTime = options.maximumDeltaTime;
    persistent_ = std::make_unique<Scene>(-1, "DontDestroyOnLoad", 0);
    scenes_.push_back(std::make_unique<Scene>(-1, "Untitled", nextSceneHandle_++));
    activeScene_ = scenes_.front().get();
}

World::~World() {
    World* saved = g_current;
    g_current = this;
    for (auto& r : routines_) {
        if (r->handle) r->handle.destroy();
        r->handle = {};
        r->done = true;
    }
    routines_.clear();
    invocations_.clear();
    for (auto& scene : scenes_) UnloadScene(scene.get());
    UnloadScene(persistent_.get());
    objects_.clear();
    while (!systems_.empty()) systems_.pop_back();
    g_current = saved == this ? previous_ : saved;
}

// ---------------------------------------------------------------- frame loop

void World::Frame(float realDelta) {
    World* saved = g_current;
    g_current = this;
    if (!(realDelta >= 0.0f)) realDelta = 0.0f;
    realtime_ += realDelta;
    ++clock_.frameCount;
    const float unscaled = std::min(realDelta, clock_.maximumDeltaTime);
    clock_.unscaledDeltaTime = unscaled;
    clock_.unscaledTime += unscaled;
    clock_.deltaTime = unscaled * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    LoadPendingScene();
    RunStarts();
    RunFixedSteps();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Input();
    MainThreadQueue::Default().Drain();
    RunHook(updates_, &Behaviour::Update);
    RunInvokes();
    ResumeRoutines(WaitKind::NextFrame);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Animate();
    RunHook(lateUpdates_, &Behaviour::LateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    ResumeRoutines(WaitKind::EndOfFrame);
    RunDestroys();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
    g_current = saved;
}

void World::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

void World::RunFor(float seconds) {
    const double end = clock_.unscaledTime + seconds - 1e-6;
    while (clock_.unscaledTime < end) Frame();
}

void World::RunStarts() {
    // Starts queued by other Starts run in the same pass.
    for (int guard = 0; !pendingStarts_.empty() && guard < 64; ++guard) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(pendingStarts_);
        SortByOrder(batch);
        for (auto& ref : batch) {
            Behaviour* b = ref.get();
            if (!b) continue;
            b->startQueued_ = false;
            if (b->started_ || !b->enabledCalled_) continue;
            b->started_ = true;
            b->Start();
            if (IsAlive(b) && b->enabledCalled_) AddToFrameLists(b);
        }
    }
}

void World::RunFixedSteps() {
    const float step = clock_.fixedDeltaTime;
    const float frameDelta = clock_.deltaTime;
    clock_.fixedAccumulator += frameDelta;
    while (clock_.fixedAccumulator + 1e-7 >= step) {
        clock_.fixedAccumulator -= step;
        clock_.fixedTime += step;
        ++clock_.fixedStepCount;
        clock_.inFixedStep = true;
        clock_.deltaTime = step;
        RunHook(fixedUpdates_, &Behaviour::FixedUpdate);
        ResumeRoutines(WaitKind::FixedUpdate);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(step);
        clock_.inFixedStep = false;
        clock_.deltaTime = frameDelta;
    }
}

void World::RunHook(HookList& list, void (Behaviour::*hook)()) {
    list.walking = true;
    for (size_t i = 0; i < list.items.size(); ++i) {
        if (Behaviour* b = list.items[i]) (b->*hook)();
    }
    list.walking = false;
    if (list.holes) {
        std::erase(list.items, nullptr);
        list.holes = false;
    }
    if (!list.pending.empty()) {
        auto pending = std::move(list.pending);
        list.pending.clear();
        for (Behaviour* b : pending) InsertSorted(list, b);
    }
}

void World::InsertSorted(HookList& list, Behaviour* b) {
    if (list.walking) {
        list.pending.push_back(b);
        return;
    }
    auto it =
        std::upper_bound(list.items.begin(), list.items.end(), b,
                         [](const Behaviour* x, const Behaviour* y) { return OrderLess(x, y); });
    list.items.insert(it, b);
}

void World::RemoveFrom(HookList& list, Behaviour* b) {
    if (auto it = std::find(list.pending.begin(), list.pending.end(), b);
        it != list.pending.end()) {
        list.pending.erase(it);
        return;
    }
    auto it = std::lower_bound(
        list.items.begin(), list.items.end(), b,
        [](const Behaviour* x, const Behaviour* y) { return x && OrderLess(x, y); });
    // Holes left by a walk break the ordering; fall back to a scan then.
    if (it == list.items.end() || *it != b) it = std::find(list.items.begin(), list.items.end(), b);
    if (it == list.items.end()) return;
    if (list.walking) {
        *it = nullptr;
        list.holes = true;
    } else {
        list.items.erase(it);
    }
}

void World::AddToFrameLists(Behaviour* b) {
    if (b->inFrameLists_) return;
    b->inFrameLists_ = true;
    if (b->hookMask_ & detail::kFixedUpdate) InsertSorted(fixedUpdates_, b);
    if (b->hookMask_ & detail::kUpdate) InsertSorted(updates_, b);
    if (b->hookMask_ & detail::kLateUpdate) InsertSorted(lateUpdates_, b);
}

void World::RemoveFromFrameLists(Behaviour* b) {
    if (!b->inFrameLists_) return;
    b->inFrameLists_ = false;
    if (b->hookMask_ & detail::kFixedUpdate) RemoveFrom(fixedUpdates_, b);
    if (b->hookMask_ & detail::kUpdate) RemoveFrom(updates_, b);
    if (b->hookMask_ & detail::kLateUpdate) RemoveFrom(lateUpdates_, b);
}

// ---------------------------------------------------------------- objects and lifecycle

Scene* World::sceneForNewObjects() const {
    return buildingScene_ ? buildingScene_ : activeScene_;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name = std::move(name);
    raw->sequence_ = nextSequence_++;
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = raw;
    transform->sequence_ = nextSequence_++;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    raw->scene_ = sceneForNewObjects();
    raw->scene_->roots_.push_back(raw);
    objects_.emplace(raw, std::move(go));
    if (parent) raw->transform_->SetParent(parent, false);
    return raw;
}

void World::OnComponentAttached(GameObject* go, Component* c) {
    c->sequence_ = nextSequence_++;
    auto* b = dynamic_cast<Behaviour*>(c);
    if (!b) return;
    if (building()) {
        pendingWake_.push_back(go);
        return;
    }
    if (go->activeInHierarchy()) WakeObjects({go});
}

void World::EndBuild() {
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    std::vector<GameObject*> batch;
    batch.swap(pendingWake_);
    // Objects may have been destroyed meanwhile; only live ones are woken.
    std::vector<GameObject*> live;
    for (GameObject* go : batch)
        if (objects_.count(go) && std::find(live.begin(), live.end(), go) == live.end())
            live.push_back(go);
    WakeObjects(live);
}

void World::WakeObjects(const std::vector<GameObject*>& objects) {
    std::vector<Ref<Behaviour>> work;
    for (GameObject* go : objects) {
        if (!go->activeInHierarchy()) continue;
        for (const auto& c : go->components_) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && (!b->awoken_ || (b->enabled_ && !b->enabledCalled_))) work.emplace_back(b);
        }
    }
    SortByOrder(work);
    for (auto& ref : work) {
        Behaviour* b = ref.get();
        if (!b || !b->gameObject()->activeInHierarchy()) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
            if (!IsAlive(b)) continue;
        }
        if (b->enabled_ && !b->enabledCalled_ && b->gameObject()->activeInHierarchy())
            EnableBehaviour(b);
    }
}

void World::EnableBehaviour(Behaviour* b) {
    b->enabledCalled_ = true;
    b->OnEnable();
    if (!IsAlive(b) || !b->enabledCalled_) return;
    if (b->started_) {
        AddToFrameLists(b);
    } else if (!b->startQueued_) {
        b->startQueued_ = true;
        pendingStarts_.emplace_back(b);
    }
}

void World::DisableBehaviour(Behaviour* b) {
    if (!b->enabledCalled_) return;
    b->enabledCalled_ = false;
    RemoveFromFrameLists(b);
    b->OnDisable();
}

void World::OnBehaviourEnabledChanged(Behaviour* b) {
    if (!b->enabled_) {
        DisableBehaviour(b);
        return;
    }
    GameObject* go = b->gameObject();
    if (!go || !go->activeInHierarchy() || building()) {
        if (go && building()) pendingWake_.push_back(go);
        return;
    }
    if (!b->awoken_) {
        WakeObjects({go});
    } else if (!b->enabledCalled_) {
        EnableBehaviour(b);
    }
}

void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out, bool activeOnly) const {
    out.push_back(go);
    for (Transform* child : go->transform()->children())
        if (!activeOnly || child->gameObject()->activeSelf())
            CollectSubtree(child->gameObject(), out, activeOnly);
}

std::vector<Ref<Behaviour>> World::BehavioursOf(const std::vector<GameObject*>& objects) {
    std::vector<Ref<Behaviour>> out;
    for (GameObject* o : objects)
        for (const auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    return out;
}

void World::OnActiveChanged(GameObject* go, bool nowActive) {
    std::vector<GameObject*> subtree;
    CollectSubtree(go, subtree, true);
    if (nowActive) {
        if (building()) {
            pendingWake_.insert(pendingWake_.end(), subtree.begin(), subtree.end());
        } else {
            WakeObjects(subtree);
        }
        return;
    }
    std::vector<Ref<Behaviour>> work = BehavioursOf(subtree);
    SortByOrder(work);
    for (auto& ref : work) {
        if (Behaviour* b = ref.get()) {
            StopRoutines(b);
            DisableBehaviour(b);
        }
    }
}

void World::RequestDestroy(Object* obj, float delay) {
    if (auto* t = dynamic_cast<Transform*>(obj)) {
        Debug::LogError(
            "Destroying the transform component is not permitted; destroy the game "
            "object instead (" +
            t->gameObject()->name + ")");
        return;
    }
    if (!dynamic_cast<GameObject*>(obj) && !dynamic_cast<Component*>(obj)) {
        Debug::LogError("Destroy is for game objects and components: " + obj->ToString());
        return;
    }
    destroys_.push_back({Ref<Object>(obj), clock_.time + std::max(0.0f, delay)});
}

void World::RunDestroys() {
    if (destroys_.empty()) return;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (auto& d : destroys_) (d.due <= clock_.time + 1e-9 ? due : later).push_back(std::move(d));
    destroys_ = std::move(later);
    for (auto& d : due)
        if (Object* o = d.target.get()) DestroyNow(o);
}

void World::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyHierarchy(go);
    } else if (auto* t = dynamic_cast<Transform*>(obj)) {
        Debug::LogError("Destroying the transform component is not permitted (" +
                        t->gameObject()->name + ")");
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        DestroyComponent(c);
    }
}

void World::DestroyComponent(Component* c) {
    GameObject* go = c->gameObject();
    if (c->destroyRequested_) return;
    c->destroyRequested_ = true;
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        StopRoutines(b);
        CancelInvoke(b, nullptr);
        DisableBehaviour(b);
        if (IsAlive(b) && b->awoken_) b->OnDestroy();
    }
    if (!ref) return;
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyHierarchy(GameObject* root) {
    if (root->destroyRequested_) return;
    // Children first, each object's components in order.
    std::vector<Ref<GameObject>> order;
    auto collect = [&](auto&& self, GameObject* go) -> void {
        for (Transform* child : go->transform()->children()) self(self, child->gameObject());
        order.emplace_back(go);
    };
    collect(collect, root);
    for (auto& ref : order) ref->destroyRequested_ = true;

    for (auto& ref : order) {
        if (!ref) continue;
        for (auto& b : BehavioursOf({ref.get()})) {
            if (!b) continue;
            StopRoutines(b.get());
            CancelInvoke(b.get(), nullptr);
            if (b) DisableBehaviour(b.get());
        }
    }
    for (auto& ref : order) {
        if (!ref) continue;
        for (auto& b : BehavioursOf({ref.get()})) {
            if (b && b->awoken_) {
                b->destroyRequested_ = true;
                b->OnDestroy();
            }
        }
    }
    if (!root->alive()) return;
    if (Transform* parent = root->transform()->parent()) {
        parent->RemoveChild(root->transform());
        root->transform()->parent_ = nullptr;
    } else if (root->scene_) {
        std::erase(root->scene_->roots_, root);
    }
    for (auto& ref : order) {
        if (GameObject* go = ref.get()) ReleaseObject(go);
    }
}

void World::ReleaseObject(GameObject* go) {
    std::erase(pendingWake_, go);
    auto it = objects_.find(go);
    if (it == objects_.end()) return;
    auto owned = std::move(it->second);
    objects_.erase(it);
    owned.reset();
}

void World::MakePersistent(Object* obj) {
    GameObject* go = dynamic_cast<GameObject*>(obj);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
    }
    if (!go) return;
    GameObject* root = go->transform()->root()->gameObject();
    SetRootScene(root, persistent_.get());
}

void World::SetRootScene(GameObject* go, Scene* scene) {
    if (!scene) return;
    if (!go->transform()->parent() && go->scene_ && go->scene_ != scene) {
        std::erase(go->scene_->roots_, go);
        scene->roots_.push_back(go);
    }
    auto assign = [&](auto&& self, GameObject* o) -> void {
        o->scene_ = scene;
        for (Transform* child : o->transform()->children()) self(self, child->gameObject());
    };
    assign(assign, go);
}

template <class Fn>
void World::SendToAwokenBehaviours(Fn&& send) {
    // Collected first: a message may create or destroy objects.
    std::vector<Ref<Behaviour>> targets;
    ForEachObject(false, [&](GameObject* go) {
        for (const auto& c : go->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->awoken_)
                targets.emplace_back(b);
        return true;
    });
    for (auto& b : targets)
        if (b) send(*b);
}

void World::SendApplicationPause(bool paused) {
    SendToAwokenBehaviours([paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::SendApplicationFocus(bool focused) {
    SendToAwokenBehaviours([focused](Behaviour& b) { b.OnApplicationFocus(focused); });
}

void World::SendApplicationQuit() {
    SendToAwokenBehaviours([](Behaviour& b) { b.OnApplicationQuit(); });
}

// ---------------------------------------------------------------- routines

RoutineHandle World::StartRoutine(Behaviour* owner, Routine routine) {
    auto state = StartChild(owner, std::move(routine));
    return state ? RoutineHandle(state) : RoutineHandle();
}

std::shared_ptr<RoutineState> World::StartChild(Behaviour* owner, Routine routine) {
    if (!IsAlive(owner)) return nullptr;
    if (!owner->gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" +
                        owner->gameObject()->name + "' is inactive!");
        return nullptr;
    }
    Routine::Handle h = routine.Release();
    if (!h) return nullptr;
    auto state = std::make_shared<RoutineState>();
    state->handle = h;
    state->owner = owner;
    h.promise().owner = owner;
    routines_.push_back(state);
    state->running = true;
    h.resume();
    state->running = false;
    if (h.done() || state->stopped) {
        h.destroy();
        state->handle = {};
        state->done = true;
    }
    return state;
}

void World::StopRoutine(const RoutineHandle& handle) {
    if (auto& s = handle.state(); s && !s->done) s->stopped = true;
}

void World::StopRoutines(Behaviour* owner) {
    for (auto& s : routines_)
        if (!s->done && s->owner.get() == owner) s->stopped = true;
}

bool World::ResumeIfReady(RoutineState& s, WaitKind phase) {
    auto& w = s.handle.promise().wait;
    const bool laterFrame = clock_.frameCount > w.frame;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return phase == WaitKind::NextFrame && laterFrame;
        case WaitKind::Seconds:
            return phase == WaitKind::NextFrame && laterFrame && clock_.time + 1e-9 >= w.deadline;
        case WaitKind::Realtime:
            return phase == WaitKind::NextFrame && laterFrame && realtime_ + 1e-9 >= w.deadline;
        case WaitKind::FixedUpdate:
            return phase == WaitKind::FixedUpdate && clock_.fixedStepCount > w.frame;
        case WaitKind::EndOfFrame:
            return phase == WaitKind::EndOfFrame;
        case WaitKind::Until:
            return phase == WaitKind::NextFrame && laterFrame && w.predicate && w.predicate();
        case WaitKind::While:
            return phase == WaitKind::NextFrame && laterFrame && !(w.predicate && w.predicate());
        case WaitKind::Child:
            return !w.child || w.child->done;
    }
    return false;
}

void World::ResumeRoutines(WaitKind phase) {
    if (routines_.empty()) return;
    bool finishedAny = false;
    for (size_t i = 0; i < routines_.size(); ++i) {
        std::shared_ptr<RoutineState> s = routines_[i];
        if (s->done) {
            finishedAny = true;
            continue;
        }
        if (!s->stopped && !s->owner) s->stopped = true;
        if (!s->stopped && ResumeIfReady(*s, phase)) {
            s->running = true;
            s->handle.resume();
            s->running = false;
        }
        if (s->stopped || s->handle.done()) {
            s->handle.destroy();
            s->handle = {};
            s->done = true;
            finishedAny = true;
        }
    }
    if (finishedAny) std::erase_if(routines_, [](const auto& s) { return s->done; });
}

// ---------------------------------------------------------------- delayed calls

void World::ScheduleInvoke(Behaviour* owner, detail::MethodKey key, std::function<void()> call,
                           float delay, float repeatRate) {
    invocations_.push_back({Ref<Behaviour>(owner), key, std::move(call),
                            clock_.time + std::max(0.0f, delay), repeatRate});
}

void World::CancelInvoke(const Behaviour* owner, const detail::MethodKey* key) {
    for (auto& inv : invocations_)
        if (inv.owner.get() == owner && (!key || inv.key == *key)) inv.cancelled = true;
}

bool World::IsInvoking(const Behaviour* owner, const detail::MethodKey* key) const {
    return std::any_of(invocations_.begin(), invocations_.end(), [&](const Invocation& inv) {
        return !inv.cancelled && inv.owner.get() == owner && (!key || inv.key == *key);
    });
}

void World::RunInvokes() {
    const size_t count = invocations_.size();
    for (size_t i = 0; i < count; ++i) {
        if (invocations_[i].cancelled || !invocations_[i].owner) {
            invocations_[i].cancelled = true;
            continue;
        }
        if (invocations_[i].due > clock_.time + 1e-9) continue;
        // Calls may schedule more (and so move the vector); work on a moved-out copy.
        std::function<void()> call = invocations_[i].call;
        if (invocations_[i].repeatRate > 0.0f) {
            invocations_[i].due += invocations_[i].repeatRate;
        } else {
            invocations_[i].cancelled = true;
        }
        call();
    }
    std::erase_if(invocations_, [](const Invocation& inv) { return inv.cancelled || !inv.owner; });
}

// ---------------------------------------------------------------- scenes

void World::AddScene(int buildIndex, std::string name, SceneManager::Builder build) {
    for (auto& e : sceneEntries_) {
        if (e.buildIndex == buildIndex) {
            e.name = std::move(name);
            e.build = std::move(build);
            return;
        }
    }
    sceneEntries_.push_back({buildIndex, std::move(name), std::move(build)});
}

bool World::RequestLoad(int buildIndex, std::shared_ptr<AsyncOperation> op) {
    auto it = std::find_if(sceneEntries_.begin(), sceneEntries_.end(),
                           [&](const SceneEntry& e) { return e.buildIndex == buildIndex; });
    if (it == sceneEntries_.end()) {
        Debug::LogError("Scene with build index " + std::to_string(buildIndex) +
                        " couldn't be loaded because it has not been added to the build settings");
        return false;
    }
    pendingLoad_ = buildIndex;
    if (op) pendingOps_.push_back(std::move(op));
    return true;
}

void World::LoadPendingScene() {
    if (pendingLoad_ < 0) return;
    for (auto& op : pendingOps_) {
        if (!op->allowSceneActivation) {
            op->progress_ = 0.9f;
            return;
        }
    }
    const int index = pendingLoad_;
    pendingLoad_ = -1;
    auto ops = std::move(pendingOps_);
    pendingOps_.clear();
    auto it = std::find_if(sceneEntries_.begin(), sceneEntries_.end(),
                           [&](const SceneEntry& e) { return e.buildIndex == index; });
    if (it == sceneEntries_.end()) return;
    const SceneEntry entry = *it;

    for (auto& scene : scenes_) UnloadScene(scene.get());
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(entry.buildIndex, entry.name, nextSceneHandle_++));
    Scene* scene = scenes_.front().get();
    activeScene_ = scene;
    buildingScene_ = scene;
    BeginBuild();
    if (entry.build) entry.build();
    buildingScene_ = nullptr;
    EndBuild();
    activeSceneChanged.Invoke(nullptr, scene);
    sceneLoaded.Invoke(scene, LoadSceneMode::Single);
    for (auto& op : ops) {
        op->progress_ = 1.0f;
        op->done_ = true;
        if (op->completed) op->completed();
    }
}

void World::UnloadScene(Scene* scene) {
    scene->loaded_ = false;
    // Every object is disabled before any is destroyed.
    std::vector<GameObject*> objects;
    for (GameObject* root : scene->roots_) CollectSubtree(root, objects, false);
    std::vector<Ref<Behaviour>> all = BehavioursOf(objects);
    for (auto& b : all) {
        if (!b) continue;
        StopRoutines(b.get());
        if (b) DisableBehaviour(b.get());
    }
    auto roots = scene->roots_;
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (r) DestroyHierarchy(r.get());
}

}  // namespace engine
