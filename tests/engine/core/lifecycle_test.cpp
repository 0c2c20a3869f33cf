/*
 * Fixes the order in which the engine calls the hooks of a component, from Awake to OnDestroy.
 * Recorder components append "name.Hook" to one shared list, and the tests build objects or
 * scenes, run frames and compare that list. Loads and Destroy take effect during a later
 * world.Frame(), while SetActive, SetEnabled and DestroyImmediate act at once, so the place of
 * each Frame call matters. The list is cleared before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// One list for all recorders, because the tests compare the order of calls between different
// components.
std::vector<std::string> g_calls;

class Recorder : public Behaviour {
  public:
    std::string tagName = "r";
    // This and activateInAwake must be set before Awake runs, so the tests either keep the object
    // inactive meanwhile or build it inside a scene.
    bool disableInAwake = false;
    GameObject* activateInAwake = nullptr;
    void Awake() override {
        g_calls.push_back(tagName + ".Awake");
        if (disableInAwake) SetEnabled(false);
        if (activateInAwake) activateInAwake->SetActive(true);
    }
    void OnEnable() override { g_calls.push_back(tagName + ".OnEnable"); }
    void Start() override { g_calls.push_back(tagName + ".Start"); }
    void Update() override { g_calls.push_back(tagName + ".Update"); }
    void OnDisable() override { g_calls.push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tagName + ".OnDestroy"); }
};

// Early and Late differ from Recorder only in their order, which puts Recorder between them. A
// static member can't be overridden, so Make must be given the exact class.
class Early : public Recorder {
  public:
    static constexpr int executionOrder = -10;
};
class Late : public Recorder {
  public:
    static constexpr int executionOrder = 10;
};

class LifecycleTest : public testing_support::WorldTest {
  protected:
    void SetUp() override { g_calls.clear(); }
    // Adds the component to the given object, or to a new one. The scope ends on return, so an
    // active object built outside a scene has already had Awake and OnEnable when the caller gets
    // the pointer.
    template <class T = Recorder>
    T* Make(const std::string& name, GameObject* on = nullptr) {
        BuildScope scope;  // the name is in place before Awake
        GameObject* go = on ? on : GameObject::Create(name);
        auto* r = go->AddComponent<T>();
        r->tagName = name;
        return r;
    }
    int CountOf(const std::string& call) const {
        return static_cast<int>(std::count(g_calls.begin(), g_calls.end(), call));
    }
    // A call that never happened gives the size of the list, so it compares as later than any
    // recorded call.
    size_t IndexOf(const std::string& call) const {
        return static_cast<size_t>(std::find(g_calls.begin(), g_calls.end(), call) -
                                   g_calls.begin());
    }
};

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStarts) {
    SceneManager::AddScene(0, "Test", [this] {
        Make("a");
        Make("b");
    });
    // LoadScene only books the load. The next frame builds the scene, runs Awake and OnEnable
    // object by object, and then runs Start and Update in the same frame.
    SceneManager::LoadScene(0);
    EXPECT_TRUE(g_calls.empty()) << "the load waits for the next frame";
    world.Frame();
    const std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "b.Awake",  "b.OnEnable",
                                               "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(g_calls, expected);
    world.Frame();
    EXPECT_EQ(CountOf("a.Start"), 1);
    EXPECT_EQ(CountOf("a.Update"), 2);
}

TEST_F(LifecycleTest, DisabledInOwnAwakeGetsNeitherOnEnableNorStart) {
    auto* go = GameObject::Create("x");
    // The object is inactive while the flag is set; otherwise Awake would have run inside Make and
    // missed it.
    go->SetActive(false);
    auto* r = Make("x", go);
    r->disableInAwake = true;
    go->SetActive(true);
    world.RunFrames(2);
    // The whole list is compared, which also shows that no OnDisable comes from a component that
    // was never enabled.
    EXPECT_EQ(g_calls, std::vector<std::string>{"x.Awake"});
    r->SetEnabled(true);
    world.Frame();
    EXPECT_EQ(CountOf("x.OnEnable"), 1);
    EXPECT_EQ(CountOf("x.Start"), 1);
    EXPECT_LT(IndexOf("x.Start"), IndexOf("x.Update"));
}

// Three frames pass without a Start. After enabling, two frames give one Start and two Updates, so
// the first Update follows Start within the same frame.
TEST_F(LifecycleTest, StartWaitsUntilEnabled) {
    auto* r = Make("s");
    r->SetEnabled(false);
    world.RunFrames(3);
    EXPECT_EQ(CountOf("s.Start"), 0);
    r->SetEnabled(true);
    world.RunFrames(2);
    EXPECT_EQ(CountOf("s.Start"), 1);
    EXPECT_EQ(CountOf("s.Update"), 2);
}

TEST_F(LifecycleTest, DestroyedBeforeItsFirstStartIsSkipped) {
    auto* r = Make("gone");
    Make("kept");
    // Destroyed after Awake but before the first frame, while its Start is still due; the other
    // object must get its Start all the same.
    Object::DestroyImmediate(r->gameObject());
    world.Frame();
    EXPECT_EQ(CountOf("gone.Start"), 0);
    EXPECT_EQ(CountOf("kept.Start"), 1);
}

TEST_F(LifecycleTest, ExecutionOrderAppliesToEveryHook) {
    SceneManager::AddScene(0, "Order", [this] {
        // The components are added in the reverse of the expected order, so the order of adding
        // can't make the test pass.
        auto* go = GameObject::Create("o");
        Make<Late>("late", go);
        Make<Recorder>("mid", go);
        Make<Early>("early", go);
    });
    SceneManager::LoadScene(0);
    world.Frame();
    for (const char* hook : {".Awake", ".Start", ".Update"}) {
        EXPECT_LT(IndexOf(std::string("early") + hook), IndexOf(std::string("mid") + hook)) << hook;
        EXPECT_LT(IndexOf(std::string("mid") + hook), IndexOf(std::string("late") + hook)) << hook;
    }
}

TEST_F(LifecycleTest, SceneUnloadAndDestroyFollowTheExecutionOrder) {
    SceneManager::AddScene(0, "Order", [this] {
        Make<Late>("late");
        Make<Recorder>("mid");
        Make<Early>("early");
    });
    SceneManager::AddScene(1, "Empty", [] {});
    SceneManager::LoadScene(0);
    world.Frame();
    SceneManager::LoadScene(1);
    world.Frame();
    for (const char* hook : {".OnDisable", ".OnDestroy"}) {
        EXPECT_LT(IndexOf(std::string("early") + hook), IndexOf(std::string("mid") + hook)) << hook;
        EXPECT_LT(IndexOf(std::string("mid") + hook), IndexOf(std::string("late") + hook)) << hook;
    }
    // OnDisable runs for the whole scene before the first OnDestroy, so even the last component to
    // be disabled comes before the first to be destroyed.
    EXPECT_LT(IndexOf("late.OnDisable"), IndexOf("early.OnDestroy")) << "all disabled first";

    // Within a destroyed hierarchy the order ranks above children-first.
    auto* parent = Make<Early>("parent");
    auto* child = Make<Late>("child");
    child->transform()->SetParent(parent->transform());
    world.Frame();
    g_calls.clear();
    // The parent has order -10 and the child 10, so the parent goes first. With equal orders the
    // child would, as the next test shows.
    Object::Destroy(parent->gameObject());
    world.Frame();
    const std::vector<std::string> tail = {"parent.OnDisable", "child.OnDisable",
                                           "parent.OnDestroy", "child.OnDestroy"};
    // The frame still records updates before the destruction, so only the last four calls are
    // compared. The size check must stop the test first, since end() - 4 on a shorter list is
    // undefined.
    ASSERT_GE(g_calls.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(g_calls.end() - 4, g_calls.end()), tail);
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameChildrenFirst) {
    auto* parent = Make("parent");
    auto* child = Make("child");
    child->transform()->SetParent(parent->transform());
    world.Frame();
    // Ref turns false when its object is destroyed, so it can be tested afterwards, which the raw
    // pointers can't.
    Ref<Recorder> parentRef(parent), childRef(child);
    Object::Destroy(parent->gameObject());
    EXPECT_TRUE(parentRef) << "still alive until the end of the frame";
    g_calls.clear();
    world.Frame();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    const std::vector<std::string> tail = {"child.OnDisable", "parent.OnDisable", "child.OnDestroy",
                                           "parent.OnDestroy"};
    ASSERT_GE(g_calls.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(g_calls.end() - 4, g_calls.end()), tail);
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesChildrenAndReactivationNeverAwakesAgain) {
    auto* parent = Make("p");
    auto* child = Make("c");
    child->transform()->SetParent(parent->transform());
    world.Frame();
    // The child's own flags aren't touched; it is disabled through its parent, and before
    // SetActive returns. The single Update counted below comes from the frame before.
    parent->gameObject()->SetActive(false);
    EXPECT_FALSE(child->isActiveAndEnabled());
    EXPECT_EQ(CountOf("c.OnDisable"), 1);
    world.Frame();
    EXPECT_EQ(CountOf("c.Update"), 1) << "no updates while inactive";
    parent->gameObject()->SetActive(true);
    EXPECT_EQ(CountOf("c.OnEnable"), 2);
    EXPECT_EQ(CountOf("c.Awake"), 1);
    EXPECT_EQ(CountOf("c.Start"), 1);
}

TEST_F(LifecycleTest, NeverActivatedObjectHasNotWokenAndKeepsFieldsWrittenBefore) {
    auto* go = GameObject::Create("idle");
    go->SetActive(false);
    auto* r = Make("idle", go);
    // Make named it "idle", but Awake hasn't run yet, so it picks up the name written here.
    r->tagName = "written";
    world.RunFrames(2);
    EXPECT_FALSE(r->awoken());
    go->SetActive(true);
    EXPECT_TRUE(r->awoken());
    EXPECT_EQ(g_calls.front(), "written.Awake");
}

TEST_F(LifecycleTest, ActivatingAnObjectInsideAnotherAwakeWakesItAtOnce) {
    GameObject* sleeper = nullptr;
    SceneManager::AddScene(0, "Wake", [&] {
        sleeper = GameObject::Create("sleeper");
        sleeper->SetActive(false);
        Make("sleeper", sleeper);
        auto* waker = Make("waker");
        // Setting this after Make returns works because a scene's Awake calls wait until its whole
        // build function has run.
        waker->activateInAwake = sleeper;
    });
    SceneManager::LoadScene(0);
    world.Frame();
    // Directly after means that the sleeper wakes inside SetActive, before even the waker's own
    // OnEnable.
    EXPECT_EQ(IndexOf("sleeper.Awake"), IndexOf("waker.Awake") + 1);
}

TEST_F(LifecycleTest, FindObjectOfTypeSeesThePersistentSceneAndNotUnloadedOnes) {
    SceneManager::AddScene(0, "One", [this] { Make("scene0"); });
    SceneManager::AddScene(1, "Two", [] {});
    SceneManager::LoadScene(0);
    world.Frame();
    auto* keeper = Make("keeper");
    // Moves the object to the persistent scene. The search still finds scene0 first while that
    // scene is loaded, and finds the keeper once it is gone.
    Object::DontDestroyOnLoad(keeper->gameObject());
    Ref<Recorder> scene0 = Object::FindObjectOfType<Recorder>();
    ASSERT_TRUE(scene0);
    EXPECT_EQ(scene0->tagName, "scene0");
    SceneManager::LoadScene(1);
    world.Frame();
    EXPECT_FALSE(scene0);
    EXPECT_EQ(Object::FindObjectOfType<Recorder>(), keeper);
}

TEST_F(LifecycleTest, OnlyClassesThatOverrideAHookAreListedForIt) {
    class Quiet : public Behaviour {};
    auto* go = GameObject::Create("q");
    auto* quiet = go->AddComponent<Quiet>();
    auto* loud = Make("loud");
    // The mask is zero when no hook is overridden, and Recorder's is not.
    EXPECT_EQ(quiet->hookMask(), 0u);
    EXPECT_NE(loud->hookMask(), 0u);
}

}  // namespace

TEST_F(LifecycleTest, AnAsyncLoadByNameCompletesOnceAndAnUnknownNameLoadsNothing) {
    SceneManager::AddScene(0, "First", [this] { Make("first"); });
    SceneManager::AddScene(1, "Second", [this] { Make("second"); });
    EXPECT_EQ(SceneManager::LoadSceneAsync("Missing"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Scene 'Missing' couldn't be loaded because it has "
                             "not been added to the build settings"));
    int completions = 0;
    std::shared_ptr<AsyncOperation> op = SceneManager::LoadSceneAsync("Second");
    ASSERT_NE(op, nullptr);
    // The callback is set while the load is still waiting for a frame. Running two frames shows
    // that it fires once and not again on the second.
    op->completed = [&completions] { ++completions; };
    EXPECT_FALSE(op->isDone());
    world.RunFrames(2);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
    // The scene at index 0 was only registered, so loading by name must not build it.
    EXPECT_EQ(CountOf("first.Awake"), 0);
}
