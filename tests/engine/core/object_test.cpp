/*
 * Checks object lifetime, events and the transform hierarchy on game objects created afresh in
 * each test. An event runs the handlers that were registered when Invoke began, so a handler may
 * add, remove, clear or even destroy the event's owner meanwhile. Handlers bound to a destroyed
 * component drop out by themselves. Lookups and sibling order follow the order of children, and
 * inactive branches are skipped unless asked for.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Event.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

// Adds up the arguments instead of counting calls, so an outer call with 10 and a nested one with
// 1 can be told apart in the total.
class Listener : public Behaviour {
  public:
    int hits = 0;
    void OnHit(int n) { hits += n; }
};

using ObjectTest = testing_support::WorldTest;

TEST_F(ObjectTest, ToStringNamesTheClass) {
    auto* go = GameObject::Create("Bus");
    auto* l = go->AddComponent<Listener>();
    EXPECT_EQ(go->ToString(), "Bus (GameObject)");
    EXPECT_EQ(l->ToString(), "Bus (Listener)");
}

TEST_F(ObjectTest, RefReadsEmptyAfterDestroyImmediate) {
    auto* go = GameObject::Create("x");
    Ref<Listener> ref(go->AddComponent<Listener>());
    Ref<GameObject> goRef(go);
    // Destroying the game object takes its components along, so both references go empty at once.
    // The raw pointer dangles from here on and must not be used.
    Object::DestroyImmediate(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(goRef);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ObjectTest, EventSkipsDestroyedOwnersAndRemovesOneAtATime) {
    Event<int> event;
    auto* a = GameObject::Create("a")->AddComponent<Listener>();
    auto* b = GameObject::Create("b")->AddComponent<Listener>();
    event.Add(a, &Listener::OnHit);
    // A repeated registration is kept as a second entry, so one Invoke(1) adds 2 to a->hits.
    event.Add(a, &Listener::OnHit);
    event.Add(b, &Listener::OnHit);
    EXPECT_EQ(event.Count(), 3);
    event.Invoke(1);
    EXPECT_EQ(a->hits, 2);
    event.Remove(a, &Listener::OnHit);
    Object::DestroyImmediate(b->gameObject());
    // One of a's two entries was removed and b's died with its owner, which leaves one. b itself
    // must not be read any more.
    EXPECT_EQ(event.Count(), 1);
    event.Invoke(1);
    EXPECT_EQ(a->hits, 3);
}

TEST_F(ObjectTest, EventInvokesOverTheListAsItStoodWhenInvoked) {
    Event<> event;
    int calls = 0;
    event.AddListener([&] {
        ++calls;
        // Registered in the middle of the call, so it waits for the next Invoke.
        event.AddListener([&] { ++calls; });
    });
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(ObjectTest, AHandlerRemovedDuringAnInvocationStillRunsInIt) {
    Event<int> event;
    auto* b = GameObject::Create("b")->AddComponent<Listener>();
    int a = 0, c = 0;
    event.AddListener([&](int n) {
        a += n;
        // Runs before b's turn in the same call, and b is still called once. In the second call
        // there is nothing left to remove, and the call has no effect.
        event.Remove(b, &Listener::OnHit);
    });
    event.Add(b, &Listener::OnHit);
    event.AddListener([&](int n) { c += n; });
    event.Invoke(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b->hits, 1);
    EXPECT_EQ(c, 1);
    event.Invoke(1);
    EXPECT_EQ(b->hits, 1);
    EXPECT_EQ(event.Count(), 2);
}

TEST_F(ObjectTest, AnInvocationBegunAfterARemovalSkipsTheRemovedHandler) {
    Event<int> event;
    auto* inner = GameObject::Create("inner")->AddComponent<Listener>();
    auto* removed = GameObject::Create("removed")->AddComponent<Listener>();
    event.AddListener([&](int n) {
        event.Remove(removed, &Listener::OnHit);
        // The test for 10 stops the nested call from nesting again. Inside it the list no longer
        // holds removed, so only inner gets the 1; the outer call then continues with its own list
        // and gives 10 to both, making 10 and 11.
        if (n == 10) event.Invoke(1);
    });
    event.Add(removed, &Listener::OnHit);
    event.Add(inner, &Listener::OnHit);
    event.Invoke(10);
    EXPECT_EQ(removed->hits, 10);  // the outer call only
    EXPECT_EQ(inner->hits, 11);

    Event<> cleared;
    int ran = 0;
    cleared.AddListener([&] { cleared.RemoveAllListeners(); });
    cleared.AddListener([&] { ++ran; });
    Event<> copy;
    // By this point the first handler has emptied the list, so the copy receives no handlers even
    // though the call in progress is still running them.
    cleared.AddListener([&] { copy = cleared; });
    cleared.Invoke();
    cleared.Invoke();
    copy.Invoke();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(copy.Count(), 0);
}

TEST_F(ObjectTest, AHandlerMayDestroyTheEventsOwner) {
    // The event is a member of the component, so destroying the component frees the event while
    // its own Invoke is still running. Invoke must therefore not touch the event once handlers
    // have started.
    struct Owner : Behaviour {
        Event<> clicked;
    };
    auto* owner = GameObject::Create("button")->AddComponent<Owner>();
    int later = 0;
    owner->clicked.AddListener([&] { Object::DestroyImmediate(owner->gameObject()); });
    owner->clicked.AddListener([&] { ++later; });
    owner->clicked.Invoke();  // the sanitizer build catches a use after free here
    // The second handler still runs although its event is gone. The captured counter is a local,
    // so it outlives the owner.
    EXPECT_EQ(later, 1);
}

TEST_F(ObjectTest, LookupsAreDepthFirstInChildOrderAndHonourInactive) {
    auto* root = GameObject::Create("root");
    auto* first = GameObject::Create("first", root->transform());
    auto* deep = GameObject::Create("deep", first->transform());
    auto* second = GameObject::Create("second", root->transform());
    auto* lDeep = deep->AddComponent<Listener>();
    auto* lSecond = second->AddComponent<Listener>();
    // deep is reached before second because the whole branch under first is searched before the
    // next child, even though second lies closer to the root.
    EXPECT_EQ(root->GetComponentInChildren<Listener>(), lDeep);
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Listener>(), lSecond);
    EXPECT_EQ(root->GetComponentInChildren<Listener>(true), lDeep);
    // deep is inactive through its parent, so even its own Listener is not found.
    EXPECT_EQ(deep->GetComponentInParent<Listener>(), nullptr);
    EXPECT_EQ(GameObject::Find("root/second"), second);
    EXPECT_EQ(root->transform()->Find("first/deep"), deep->transform());
    EXPECT_EQ(root->transform()->GetChild(5), nullptr);
    // Only GetChild(5) logs an error; finding no component is an ordinary result.
    EXPECT_EQ(log.Errors(), 1);
}

TEST_F(ObjectTest, SiblingIndicesOrderChildrenAndRoots) {
    auto* parent = GameObject::Create("parent");
    auto* a = GameObject::Create("a", parent->transform());
    auto* b = GameObject::Create("b", parent->transform());
    auto* c = GameObject::Create("c", parent->transform());
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    // The order becomes c, a, b, which moves a to index 1.
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(parent->transform()->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    a->transform()->SetSiblingIndex(99);  // clamped to the end
    EXPECT_EQ(parent->transform()->GetChild(2), a->transform());
    EXPECT_EQ(b->transform()->GetSiblingIndex(), 1);
    auto* root = GameObject::Create("root");
    // Roots are ordered as well, and a new one goes directly after the last.
    EXPECT_EQ(root->transform()->GetSiblingIndex(), parent->transform()->GetSiblingIndex() + 1);
}

TEST_F(ObjectTest, SetParentKeepsTheWorldPoseWhenAsked) {
    auto* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    auto* child = GameObject::Create("child");
    child->transform()->SetPosition({10, 0, 5});
    // With true the world pose stays and the local one is recomputed.
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_NEAR((child->transform()->position() - Vector3{10, 0, 5}).magnitude(), 0, 1e-4);
    // The parent's yaw of 90 points its right along world -z, so the world offset (0, 0, 5) reads
    // as -5 on local x.
    EXPECT_NEAR((child->transform()->localPosition() - Vector3{-5, 0, 0}).magnitude(), 0, 1e-4);
    parent->transform()->SetPosition({0, 0, 0});
    // The local offset is unchanged, so moving the parent by -10 in x carries the child from (10,
    // 0, 5) to (0, 0, 5).
    EXPECT_NEAR((child->transform()->position() - Vector3{0, 0, 5}).magnitude(), 0, 1e-4);
}

TEST_F(ObjectTest, EulerNinetyAboutYTurnsForwardIntoRight) {
    auto* go = GameObject::Create("turn");
    go->transform()->SetEulerAngles({0, 90, 0});
    EXPECT_NEAR((go->transform()->forward() - Vector3::right()).magnitude(), 0, 1e-5);
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90, 1e-3);
}

}  // namespace
