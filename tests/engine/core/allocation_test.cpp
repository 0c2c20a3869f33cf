#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

using namespace engine;

namespace {

/// Counts its enables and its repeating call's ticks.
class Lamp : public Behaviour {
  public:
    int enables = 0;
    int ticks = 0;
    void Start() override { InvokeRepeating(&Lamp::Tick, 0.0f, 0.05f); }
    void OnEnable() override { ++enables; }
    void Tick() { ++ticks; }
};

/// Switches its target off and on every frame, as a pool recycles a car, and asks for a
/// one-off call each time.
class Recycler : public Behaviour {
  public:
    GameObject* target = nullptr;
    int calls = 0;
    void Update() override {
        target->SetActive(!target->activeSelf());
        Invoke(&Recycler::Called, 0.01f);
    }
    void Called() { ++calls; }
};

/// Starts a short wait every few frames and counts the waits that ended, as a gearbox shifts.
class Shifter : public Behaviour {
  public:
    int shifts = 0;
    int frames = 0;
    void Update() override {
        if (++frames % 5 == 0) StartRoutine(Shift());
    }
    Routine Shift() {
        co_await WaitForSeconds(0.05f);
        ++shifts;
    }
};

using CoreAllocationTest = testing_support::WorldTest;

TEST_F(CoreAllocationTest, RecyclingObjectsWithDelayedCallsAndAPendingDestroyAllocatesNothing) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    GameObject* car = GameObject::Create("Car");
    Lamp* lamp = car->AddComponent<Lamp>();
    for (int i = 0; i < 4; ++i) GameObject::Create("Part", car->transform())->AddComponent<Lamp>();
    auto* recycler = GameObject::Create("Pool")->AddComponent<Recycler>();
    recycler->target = car;
    // A destroy that waits past the end of the test is looked at every frame.
    Object::Destroy(GameObject::Create("Wreck"), 1000.0f);
    world.RunFrames(60);

    const long before = testing_support::AllocationCount();
    world.RunFrames(60);
    EXPECT_EQ(testing_support::AllocationCount() - before, 0);
    EXPECT_GT(lamp->enables, 30);
    EXPECT_GT(lamp->ticks, 10);
    EXPECT_GT(recycler->calls, 60);
}

TEST_F(CoreAllocationTest, RoutinesStartedAndEndedOverAndOverAllocateNothingOnceWarm) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted here";
    auto* shifter = GameObject::Create("Gearbox")->AddComponent<Shifter>();
    world.RunFrames(60);

    const int before = shifter->shifts;
    const long allocations = testing_support::AllocationCount();
    world.RunFrames(60);
    EXPECT_EQ(testing_support::AllocationCount() - allocations, 0);
    EXPECT_GE(shifter->shifts - before, 10);
}

}  // namespace
