/*
 * Tests ComponentRegistry, a list of components that may change while it is being walked. The
 * fixture looks at it in two ways: Listed shows the raw slots, including emptied ones, and Walk
 * records what ForEach visits and can run a callback that edits the list on the way. Comparing the
 * two shows that a removal during a walk leaves an empty slot, which is closed up once the
 * outermost walk ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"

using namespace engine;

namespace {

class Part : public Behaviour {};

using Names = std::vector<std::string>;

class ComponentRegistryTest : public testing_support::WorldTest {
  protected:
    Part* Make(const std::string& name) {
        Part* part = GameObject::Create(name)->AddComponent<Part>();
        part->name = name;
        return part;
    }
    // Reads the slots without a walk, so it can show the empty ones that ForEach passes over.
    Names Listed() const {
        Names out;
        for (const auto& r : registry.entries()) out.push_back(r ? r->name : "<empty>");
        return out;
    }
    Names Walk(const std::function<void(Part&)>& during = nullptr) {
        Names visited;
        registry.ForEach([&](Part& p) {
            visited.push_back(p.name);
            if (during) during(p);
        });
        return visited;
    }

    ComponentRegistry<Part> registry;
};

// Adding a second time, or adding null, changes nothing. The slot of the destroyed b is skipped by
// the walk, and after Remove(a) it is gone as well.
TEST_F(ComponentRegistryTest, AddsOnceAndRemoveDropsDestroyedEntriesToo) {
    Part* a = Make("a");
    Part* b = Make("b");
    Part* c = Make("c");
    registry.Add(a);
    registry.Add(b);
    registry.Add(a);
    registry.Add(nullptr);
    registry.Add(c);
    EXPECT_EQ(Listed(), (Names{"a", "b", "c"}));

    Object::DestroyImmediate(b->gameObject());  // gone without leaving the list
    EXPECT_EQ(Walk(), (Names{"a", "c"}));
    EXPECT_EQ(registry.First(), a);
    registry.Remove(a);
    EXPECT_EQ(Listed(), Names{"c"});
    EXPECT_FALSE(registry.Contains(a));
    EXPECT_TRUE(registry.Contains(c));
}

TEST_F(ComponentRegistryTest, LeavingDuringAWalkSkipsNoOtherEntry) {
    struct Case {
        const char* leaves;  ///< removed while "a" is visited
        Names visited;
        Names after;
    };
    const Case cases[] = {
        {"a", {"a", "b", "c"}, {"b", "c"}},  // itself: "b" must not slide past the walk
        {"b", {"a", "c"}, {"a", "c"}},
        {"c", {"a", "b"}, {"a", "b"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.leaves);
        // A fresh registry for each case; the parts of earlier cases still exist in the world but
        // are not listed in it.
        registry = ComponentRegistry<Part>();
        Part* parts[] = {Make("a"), Make("b"), Make("c")};
        for (Part* p : parts) registry.Add(p);
        Part* leaving = *std::find_if(std::begin(parts), std::end(parts),
                                      [&](Part* p) { return p->name == k.leaves; });
        EXPECT_EQ(Walk([&](Part& p) {
                      if (p.name == "a") registry.Remove(leaving);
                  }),
                  k.visited);
        EXPECT_EQ(Listed(), k.after) << "closed up once the walk ended";
    }
}

TEST_F(ComponentRegistryTest, NestedWalkClosesUpOnlyWhenTheOuterEnds) {
    Part* a = Make("a");
    Part* b = Make("b");
    registry.Add(a);
    registry.Add(b);
    Names inner;
    Walk([&](Part& p) {
        if (&p != a) return;
        registry.Remove(a);
        // If this inner walk closed the gap, b would move to index 0, where the outer walk stands,
        // and the outer walk would step past it.
        inner = Walk();
        EXPECT_EQ(Listed(), (Names{"<empty>", "b"})) << "the outer walk still stands on index 0";
    });
    EXPECT_EQ(inner, Names{"b"});
    EXPECT_EQ(Listed(), Names{"b"});
}

// The slots go from [a] to [a, b], then [empty, b], then [empty, b, a]. The walk reaches the
// appended entries, so a is visited twice, but it is listed once after closing up.
TEST_F(ComponentRegistryTest, JoiningDuringAWalkIsVisitedAndLeaveThenJoinComesBackOnce) {
    Part* a = Make("a");
    Part* b = Make("b");
    registry.Add(a);
    bool rejoined = false;
    EXPECT_EQ(Walk([&](Part& p) {
                  // Without the flag, the second visit to a would remove and append it again, and
                  // the walk would never end.
                  if (&p != a || rejoined) return;
                  rejoined = true;
                  registry.Add(b);
                  registry.Remove(a);
                  registry.Add(a);
              }),
              (Names{"a", "b", "a"}));
    EXPECT_EQ(Listed(), (Names{"b", "a"}));
}

// The order follows when the parts were made, not when they joined: c then a lists as a, c, and
// adding c again is ignored. During a walk d and b go to the end, and sorting waits until the walk
// is over.
TEST_F(ComponentRegistryTest, CreationOrderHoldsWhenJoiningInAnyOrderAndDuringAWalk) {
    Part* a = Make("a");
    Part* b = Make("b");
    Part* c = Make("c");
    Part* d = Make("d");
    registry.AddInCreationOrder(c);
    registry.AddInCreationOrder(a);
    registry.AddInCreationOrder(c);
    EXPECT_EQ(Listed(), (Names{"a", "c"}));

    EXPECT_EQ(Walk([&](Part& p) {
                  if (&p != a) return;
                  registry.AddInCreationOrder(d);
                  registry.AddInCreationOrder(b);
              }),
              (Names{"a", "c", "d", "b"}))
        << "joined at the end while walked, so nothing is visited twice";
    EXPECT_EQ(Listed(), (Names{"a", "b", "c", "d"}));

    std::vector<Part*> live;
    Object::DestroyImmediate(a->gameObject());
    // Collect leaves out the destroyed a, and First likewise moves on to b.
    registry.Collect(live);
    EXPECT_EQ(live, (std::vector<Part*>{b, c, d}));
    EXPECT_EQ(registry.First(), b);
}

}  // namespace
