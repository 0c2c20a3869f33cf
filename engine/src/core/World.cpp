/*
 * Owns the game objects and drives them through their lifecycle, frame by frame. Frame advances
 * the clock, loads a requested scene, runs queued Starts and fixed steps, then updates, delayed
 * calls, routines and systems, and carries out due destroys near the end. Behaviours pass from
 * WakeObjects through EnableBehaviour to the start queue, and enter the per-frame lists once Start
 * has run. Hooks may destroy, disable or create objects at almost any point, so batches are held
 * as Ref lists and checked again after calls into behaviours.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "DelayedCalls.h"
#include "HookList.h"
#include "RoutineScheduler.h"
#include "engine/core/Debug.h"
#include "engine/core/ListPool.h"
#include "engine/core/MainThread.h"

namespace engine {

using detail::RunsBefore;
using detail::WaitKind;

namespace {
// The world that Current returns. The constructor, the destructor and Frame set it, the latter two
// putting a world back afterwards, so several worlds can exist and take turns.
World* g_current = nullptr;

/// Sorts live entries by execution order; entries destroyed meanwhile are dropped first.
/// An object's or a prefab's few behaviours are sorted in place: the library's stable sort
/// takes a buffer each time, and a pooled car is switched on and off all the time.
void SortByOrder(std::vector<Ref<Behaviour>>& list) {
    // The comparison below reads the behaviours, so dead entries must be gone before sorting.
    std::erase_if(list, [](const auto& ref) { return !ref; });
    auto before = [](const auto& a, const auto& b) { return RunsBefore(a.get(), b.get()); };
    constexpr std::size_t kSortedInPlace = 256;
    if (list.size() > kSortedInPlace) {
        std::stable_sort(list.begin(), list.end(), before);
        return;
    }
    // An insertion sort: an entry moves left only past those it strictly comes before, so equals
    // keep their order, as in the stable sort above.
    for (std::size_t i = 1; i < list.size(); ++i) {
        Ref<Behaviour> entry = std::move(list[i]);
        std::size_t j = i;
        for (; j > 0 && before(entry, list[j - 1]); --j) list[j] = std::move(list[j - 1]);
        list[j] = std::move(entry);
    }
}
}  // namespace

// Working state of the frame loop and lifecycle code. The two pools lend out lists for the length
// of a Lease, so hooks that cause nested wakes or switches get a list of their own.
struct World::Parts {
    explicit Parts(const World& world) : routines(world) {}
    detail::HookList fixedUpdates, updates, lateUpdates;
    detail::RoutineScheduler routines;
    detail::DelayedCalls delayedCalls;
    detail::ListPool<GameObject*> objectLists;
    detail::ListPool<Ref<Behaviour>> behaviourLists;
    std::vector<PendingDestroy> dueDestroys;  ///< the buffer RunDestroys works in
};

namespace detail {
// The visitor returns false to stop. Without a current world nothing is visited.
void VisitComponents(bool includeInactive, bool (*visit)(Component*, void*), void* context) {
    World* world = World::Current();
    if (!world) return;
    world->ForEachObject(includeInactive, [&](GameObject* go) {
        for (const auto& c : go->components())
            if (!visit(c.get(), context)) return false;
        return true;
    });
}
}  // namespace detail

// While a scope is open, wakes are queued; closing the outermost one wakes the batch together. The
// world must be the same at both ends, since each looks up the current one.
BuildScope::BuildScope() {
    if (World* w = World::Current()) w->BeginBuild();
}
BuildScope::~BuildScope() {
    if (World* w = World::Current()) w->EndBuild();
}

World* World::Current() {
    return g_current;
}

World::World(WorldOptions options)
    : options_(options),
      mainThreadQueue_(std::make_shared<MainThreadQueue>()),
      parts_(std::make_unique<Parts>(*this)) {
    // Remembered so that the destructor can make the earlier world current again.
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
    // OnDisable and OnDestroy hooks run below and must find this world through Current.
    g_current = this;
    parts_->routines.Clear();
    parts_->delayedCalls.Clear();
    // Scenes go before the systems, so hooks of dying objects can still use those. The systems are
    // then removed from the back of their list.
    for (auto& scene : scenes_) UnloadScene(scene.get());
    UnloadScene(persistent_.get());
    objects_.clear();
    while (!systems_.empty()) systems_.pop_back();
    // If this world was the current one, the one before it takes over; otherwise the current world
    // is left as it was.
    g_current = saved == this ? previous_ : saved;
}

// ---------------------------------------------------------------- frame loop

void World::Frame(float realDelta) {
    World* saved = g_current;
    g_current = this;
    // Written as a negation so that NaN, which fails every comparison, becomes 0 as well as
    // negative values.
    if (!(realDelta >= 0.0f)) realDelta = 0.0f;
    realtime_ += realDelta;
    ++clock_.frameCount;
    // A long hitch is cut for the game clock but not for realtime_. With a maximum of 0.1, a delta
    // of 0.5 moves realtime_ by 0.5 and unscaledTime by 0.1.
    const float unscaled = std::min(realDelta, clock_.maximumDeltaTime);
    clock_.unscaledDeltaTime = unscaled;
    clock_.unscaledTime += unscaled;
    clock_.deltaTime = unscaled * clock_.timeScale;
    clock_.time += clock_.deltaTime;

    // Loading comes before RunStarts so that objects of the new scene get Start in this same
    // frame, ahead of their first Update.
    LoadPendingScene();
    RunStarts();
    RunFixedSteps();
    // Indexed loops that read the size each time stay valid if a system is added during a call.
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Input();
    mainThreadQueue_->Drain();
    parts_->updates.Run(&Behaviour::Update);
    parts_->delayedCalls.Run(clock_.time);
    parts_->routines.Resume(WaitKind::NextFrame);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Animate();
    parts_->lateUpdates.Run(&Behaviour::LateUpdate);
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Render();
    parts_->routines.Resume(WaitKind::EndOfFrame);
    // Destroys wait until rendering and the end-of-frame routines are done, so an object destroyed
    // in Update without a delay still exists for the rest of that frame's work.
    RunDestroys();
    for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->EndOfFrame();
    g_current = saved;
}

void World::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
}

void World::RunFor(float seconds) {
    // Measured in unscaled time, so it ends even with timeScale at 0. The small allowance stops a
    // rounding error from costing an extra frame: five frames of 0.02 satisfy 0.1 seconds even if
    // their sum falls just short.
    const double end = clock_.unscaledTime + seconds - 1e-6;
    while (clock_.unscaledTime < end) Frame();
}

void World::RunStarts() {
    // Starts queued by other Starts run in the same pass.
    for (int guard = 0; !pendingStarts_.empty() && guard < 64; ++guard) {
        detail::ListPool<Ref<Behaviour>>::Lease batch(parts_->behaviourLists);
        // Swapping empties the queue, so a Start that enables more behaviours adds to the next
        // pass, not to the list being walked. After 64 passes the rest wait for the next frame.
        batch->swap(pendingStarts_);
        SortByOrder(*batch);
        for (auto& ref : *batch) {
            Behaviour* b = ref.get();
            if (!b) continue;
            // Cleared even if Start is skipped below, so a behaviour disabled before its Start can
            // be queued again when it is enabled.
            b->startQueued_ = false;
            if (b->started_ || !b->enabledCalled_) continue;
            b->started_ = true;
            b->Start();
            // Start may have destroyed or disabled the behaviour. Joining the lists here, after
            // Start, is what keeps Update from running first.
            if (IsAlive(b) && b->enabledCalled_) AddToFrameLists(b);
        }
    }
}

void World::RunFixedSteps() {
    const float step = clock_.fixedDeltaTime;
    const float frameDelta = clock_.deltaTime;
    clock_.fixedAccumulator += frameDelta;
    // Runs as many whole steps as have built up and carries the rest over: with a step of 0.02, a
    // frame of 0.05 gives two steps and leaves 0.01. The allowance lets a sum just short of a step
    // count. The step must be above zero for the loop to end.
    while (clock_.fixedAccumulator + 1e-7 >= step) {
        clock_.fixedAccumulator -= step;
        clock_.fixedTime += step;
        ++clock_.fixedStepCount;
        clock_.inFixedStep = true;
        // Hooks and routines read the step as deltaTime during a fixed step; the frame's own value
        // is put back afterwards.
        clock_.deltaTime = step;
        parts_->fixedUpdates.Run(&Behaviour::FixedUpdate);
        parts_->routines.Resume(WaitKind::FixedUpdate);
        for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->FixedStep(step);
        clock_.inFixedStep = false;
        clock_.deltaTime = frameDelta;
    }
}

// The flag keeps a behaviour from being inserted twice. hookMask_ selects the lists and must not
// change while it is in them, as removal reads the same bits.
void World::AddToFrameLists(Behaviour* b) {
    if (b->inFrameLists_) return;
    b->inFrameLists_ = true;
    if (b->hookMask_ & detail::kFixedUpdate) parts_->fixedUpdates.Insert(b);
    if (b->hookMask_ & detail::kUpdate) parts_->updates.Insert(b);
    if (b->hookMask_ & detail::kLateUpdate) parts_->lateUpdates.Insert(b);
}

void World::RemoveFromFrameLists(Behaviour* b) {
    if (!b->inFrameLists_) return;
    b->inFrameLists_ = false;
    if (b->hookMask_ & detail::kFixedUpdate) parts_->fixedUpdates.Remove(b);
    if (b->hookMask_ & detail::kUpdate) parts_->updates.Remove(b);
    if (b->hookMask_ & detail::kLateUpdate) parts_->lateUpdates.Remove(b);
}

// ---------------------------------------------------------------- objects and lifecycle

Scene* World::sceneForNewObjects() const {
    // While a scene's builder runs, new objects belong to the scene being built.
    return buildingScene_ ? buildingScene_ : activeScene_;
}

GameObject* World::CreateObject(std::string name, Transform* parent) {
    auto go = std::unique_ptr<GameObject>(new GameObject());
    GameObject* raw = go.get();
    raw->name = std::move(name);
    raw->sequence_ = nextSequence_++;
    auto transform = std::make_unique<Transform>();
    transform->gameObject_ = raw;
    transform->transform_ = transform.get();
    transform->sequence_ = nextSequence_++;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    raw->scene_ = sceneForNewObjects();
    // The object starts as a root of its scene because SetParent expects to find it there and
    // moves it, along with its scene, under the parent.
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
        // An object may be queued several times, once per behaviour; EndBuild drops the repeats.
        pendingWake_.push_back(go);
        return;
    }
    if (go->activeInHierarchy()) WakeObjects({&go, 1});
}

void World::EndBuild() {
    // Nested builds just count down; the outermost end does the waking. An end without a begin is
    // ignored.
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

// Runs Awake and OnEnable on what still needs them, sorted by execution order across all the
// objects. Each behaviour gets both calls before the next gets its Awake. A disabled behaviour on
// an active object gets Awake alone.
void World::WakeObjects(std::span<GameObject* const> objects) {
    detail::ListPool<Ref<Behaviour>>::Lease work(parts_->behaviourLists);
    for (GameObject* go : objects) {
        if (!go->activeInHierarchy()) continue;
        for (const auto& c : go->components_) {
            auto* b = dynamic_cast<Behaviour*>(c.get());
            if (b && (!b->awoken_ || (b->enabled_ && !b->enabledCalled_))) work->emplace_back(b);
        }
    }
    SortByOrder(*work);
    for (auto& ref : *work) {
        Behaviour* b = ref.get();
        // An earlier hook in this batch may have destroyed this behaviour or switched its object
        // off.
        if (!b || !b->gameObject()->activeInHierarchy()) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            b->Awake();
            if (!IsAlive(b)) continue;
        }
        // Awake can change the enabled flag or the active state, and setting enabled may already
        // have led to OnEnable, so all three are tested again.
        if (b->enabled_ && !b->enabledCalled_ && b->gameObject()->activeInHierarchy())
            EnableBehaviour(b);
    }
}

void World::EnableBehaviour(Behaviour* b) {
    // Set before the hook so that disabling from inside OnEnable is seen as a real change and gets
    // its OnDisable.
    b->enabledCalled_ = true;
    b->OnEnable();
    if (!IsAlive(b) || !b->enabledCalled_) return;
    // Start runs once in a lifetime: a behaviour enabled again goes straight back to the frame
    // lists, a new one queues for Start.
    if (b->started_) {
        AddToFrameLists(b);
    } else if (!b->startQueued_) {
        b->startQueued_ = true;
        pendingStarts_.emplace_back(b);
    }
}

// OnDisable runs only to match an earlier OnEnable. Routines are not stopped here, so clearing the
// enabled flag leaves them running; callers that switch off or destroy the object stop them first.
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
    // On an inactive object nothing happens yet: OnActiveChanged wakes it later. During a build
    // the object is queued for EndBuild.
    if (!go || !go->activeInHierarchy() || building()) {
        if (go && building()) pendingWake_.push_back(go);
        return;
    }
    if (!b->awoken_) {
        WakeObjects({&go, 1});
    } else if (!b->enabledCalled_) {
        EnableBehaviour(b);
    }
}

// Adds parents before children. With activeOnly a switched-off child is left out with everything
// below it, while the starting object is added whatever its state.
void World::CollectSubtree(GameObject* go, std::vector<GameObject*>& out, bool activeOnly) const {
    out.push_back(go);
    for (Transform* child : go->transform()->children())
        if (!activeOnly || child->gameObject()->activeSelf())
            CollectSubtree(child->gameObject(), out, activeOnly);
}

void World::BehavioursOf(std::span<GameObject* const> objects, std::vector<Ref<Behaviour>>& out) {
    for (GameObject* o : objects)
        for (const auto& c : o->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
}

void World::OnActiveChanged(GameObject* go, bool nowActive) {
    detail::ListPool<GameObject*>::Lease subtree(parts_->objectLists);
    // Branches that are switched off themselves stay inactive either way, so they are passed over.
    CollectSubtree(go, *subtree, true);
    if (nowActive) {
        if (building()) {
            pendingWake_.insert(pendingWake_.end(), subtree->begin(), subtree->end());
        } else {
            WakeObjects(*subtree);
        }
        return;
    }
    detail::ListPool<Ref<Behaviour>>::Lease work(parts_->behaviourLists);
    BehavioursOf(*subtree, *work);
    SortByOrder(*work);
    for (auto& ref : *work) {
        if (Behaviour* b = ref.get()) {
            // Switching an object off ends its routines, unlike disabling a single behaviour.
            parts_->routines.StopAll(b);
            DisableBehaviour(b);
        }
    }
}

void World::RequestDestroy(Object* obj, float delay) {
    // A transform is a component too, so it has to be caught before the wider test below would let
    // it through.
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
    // The delay counts in scaled game time, so it stands still while timeScale is 0. A negative
    // delay counts as 0.
    destroys_.push_back({Ref<Object>(obj), clock_.time + std::max(0.0f, delay)});
}

void World::RunDestroys() {
    if (destroys_.empty()) return;
    // Those due move to a kept buffer, the rest close up in place: a destroy waiting for its
    // time costs no allocation per frame.
    std::vector<PendingDestroy> due = std::move(parts_->dueDestroys);
    due.clear();
    std::size_t kept = 0;
    // At time 3, entries due at 1, 5 and 2 are split into 1 and 2 to destroy now and 5 moved to
    // the front.
    for (std::size_t i = 0; i < destroys_.size(); ++i) {
        if (destroys_[i].due <= clock_.time + 1e-9) {
            due.push_back(std::move(destroys_[i]));
        } else {
            if (kept != i) destroys_[kept] = std::move(destroys_[i]);
            ++kept;
        }
    }
    destroys_.erase(destroys_.begin() + static_cast<std::ptrdiff_t>(kept), destroys_.end());
    // Hooks may request more destroys while this runs. Those go into destroys_, not this buffer,
    // and wait for the next call.
    for (auto& d : due)
        if (Object* o = d.target.get()) DestroyNow(o);
    due.clear();
    parts_->dueDestroys = std::move(due);
}

void World::DestroyNow(Object* obj) {
    if (auto* go = dynamic_cast<GameObject*>(obj)) {
        DestroyHierarchies({go});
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
    // Set before the hooks so that destroying the same component from inside one of them returns
    // at once.
    c->destroyRequested_ = true;
    Ref<Component> ref(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        parts_->routines.StopAll(b);
        parts_->delayedCalls.Cancel(b, nullptr);
        DisableBehaviour(b);
        // OnDestroy is kept for behaviours whose Awake has run.
        if (IsAlive(b) && b->awoken_) b->OnDestroy();
    }
    if (!ref) return;
    auto& list = go->components_;
    // Looked up after the hooks, since they may have changed the component list. Erasing the entry
    // frees the component.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) list.erase(it);
}

void World::DestroyHierarchies(const std::vector<GameObject*>& roots) {
    // Children first, each object's components in order; execution order ranks above both.
    std::vector<GameObject*> order;
    // The roots handled in this call; ones already being destroyed are skipped, so a nested
    // request does not repeat the work.
    std::vector<Ref<GameObject>> taken;
    auto collect = [&](auto&& self, GameObject* go) -> void {
        for (Transform* child : go->transform()->children()) self(self, child->gameObject());
        order.push_back(go);
    };
    for (GameObject* root : roots) {
        if (root->destroyRequested_) continue;
        taken.emplace_back(root);
        collect(collect, root);
    }
    if (taken.empty()) return;
    // The whole tree is marked before any hook runs, so a hook that destroys one of these objects
    // again finds it taken.
    for (GameObject* go : order) go->destroyRequested_ = true;
    std::vector<Ref<GameObject>> objects(order.begin(), order.end());
    // Built afresh for each of the two passes below, because OnDisable hooks may add or remove
    // components in between.
    auto behaviours = [&] {
        std::vector<GameObject*> live;
        for (auto& ref : objects)
            if (ref) live.push_back(ref.get());
        std::vector<Ref<Behaviour>> out;
        BehavioursOf(live, out);
        // Compares execution order alone and is stable, so equal behaviours keep the
        // children-first order they were collected in.
        std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
            return a->executionOrder() < b->executionOrder();
        });
        return out;
    };

    // All behaviours are disabled before the first OnDestroy, so no OnDestroy here runs while a
    // sibling is still waiting for its OnDisable.
    for (auto& b : behaviours()) {
        if (!b) continue;
        parts_->routines.StopAll(b.get());
        parts_->delayedCalls.Cancel(b.get(), nullptr);
        if (b) DisableBehaviour(b.get());
    }
    for (auto& b : behaviours()) {
        if (b && b->awoken_) {
            b->destroyRequested_ = true;
            b->OnDestroy();
        }
    }
    // Roots are unlinked before anything is freed, so no child or root list is left pointing at
    // them.
    for (auto& root : taken) {
        if (!root) continue;
        if (Transform* parent = root->transform()->parent()) {
            parent->RemoveChild(root->transform());
            root->transform()->parent_ = nullptr;
        } else if (root->scene_) {
            std::erase(root->scene_->roots_, root.get());
        }
    }
    for (auto& ref : objects) {
        if (GameObject* go = ref.get()) ReleaseObject(go);
    }
}

void World::ReleaseObject(GameObject* go) {
    // The wake queue holds plain pointers, so the object must leave it before it is freed.
    std::erase(pendingWake_, go);
    auto it = objects_.find(go);
    if (it == objects_.end()) return;
    // Ownership is taken out of the map first, so the object is no longer listed when its
    // destructor runs.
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
    // The whole tree moves, whichever object or component in it was passed in.
    GameObject* root = go->transform()->root()->gameObject();
    SetRootScene(root, persistent_.get());
}

void World::SetRootScene(GameObject* go, Scene* scene) {
    if (!scene) return;
    // Root lists change only for an object without a parent. SetParent also calls this for a
    // child, where just the scene pointers below need setting.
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
    // Inactive objects are left out, but a disabled behaviour on an active object still gets the
    // message once it has had Awake.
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

// ---------------------------------------------------------------- routines and delayed calls

detail::RoutineScheduler& World::routines() {
    return parts_->routines;
}

detail::DelayedCalls& World::delayedCalls() {
    return parts_->delayedCalls;
}

// ---------------------------------------------------------------- scenes

void World::AddScene(int buildIndex, std::string name, SceneManager::Builder build) {
    // A build index stays unique: adding it again replaces the name and builder.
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
    // Nothing loads here; the next Frame does it. A later request replaces the index, but
    // operations already waiting stay and complete with the scene that does load.
    pendingLoad_ = buildIndex;
    if (op) pendingOps_.push_back(std::move(op));
    return true;
}

void World::LoadPendingScene() {
    if (pendingLoad_ < 0) return;
    for (auto& op : pendingOps_) {
        // One operation that holds back activation delays the whole load. Progress rests at 0.9
        // and the test repeats next frame.
        if (!op->allowSceneActivation) {
            op->progress_ = 0.9f;
            return;
        }
    }
    const int index = pendingLoad_;
    // The request is cleared before any hook or builder runs, so a load requested from one of them
    // is kept for the next frame.
    pendingLoad_ = -1;
    auto ops = std::move(pendingOps_);
    pendingOps_.clear();
    auto it = std::find_if(sceneEntries_.begin(), sceneEntries_.end(),
                           [&](const SceneEntry& e) { return e.buildIndex == index; });
    if (it == sceneEntries_.end()) return;
    // A copy, because the builder may call AddScene, which can move or replace the entries.
    const SceneEntry entry = *it;

    for (auto& scene : scenes_) UnloadScene(scene.get());
    scenes_.clear();
    scenes_.push_back(std::make_unique<Scene>(entry.buildIndex, entry.name, nextSceneHandle_++));
    Scene* scene = scenes_.front().get();
    activeScene_ = scene;
    buildingScene_ = scene;
    // The build holds back Awake and OnEnable until the builder has created everything, so they
    // can find objects made after their own.
    BeginBuild();
    if (entry.build) entry.build();
    buildingScene_ = nullptr;
    EndBuild();
    // The old scene has already been freed, so null is passed in its place. Awake and OnEnable
    // have run by now; queued Starts follow in RunStarts.
    activeSceneChanged_.Invoke(nullptr, scene);
    sceneLoaded_.Invoke(scene, LoadSceneMode::Single);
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
    // Inactive objects are included, since they must be destroyed too.
    for (GameObject* root : scene->roots_) CollectSubtree(root, objects, false);
    std::vector<Ref<Behaviour>> all;
    BehavioursOf(objects, all);
    SortByOrder(all);
    for (auto& b : all) {
        if (!b) continue;
        parts_->routines.StopAll(b.get());
        if (b) DisableBehaviour(b.get());
    }
    std::vector<GameObject*> roots;
    // Roots are read again after the OnDisable hooks, which may have changed them, and copied
    // because DestroyHierarchies erases from the scene's list.
    for (GameObject* root : scene->roots_)
        if (IsAlive(root)) roots.push_back(root);
    DestroyHierarchies(roots);
}

}  // namespace engine
