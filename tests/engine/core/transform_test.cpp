#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

/// Counts the moves it hears.
struct MoveCounter : TransformObserver {
    int moves = 0;
    void OnTransformMoved(Transform&) override { ++moves; }
};

/// A bus, its body below it and a wheel below the body; the bus moves between the reads.
class TransformTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        bus = GameObject::Create("Bus")->transform();
        body = GameObject::Create("Body", bus)->transform();
        wheel = GameObject::Create("Wheel", body)->transform();
        body->SetLocalPosition({0, 1, 0});
        wheel->SetLocalPosition({1, -0.5f, 2});
    }
    Transform* bus = nullptr;
    Transform* body = nullptr;
    Transform* wheel = nullptr;
};

// Moves above a transform, with reads in between or none, must each show in whatever is read
// afterwards: the world pose, the version and the observer.
TEST_F(TransformTest, EveryMoveAboveShowsInTheWorldPoseTheVersionAndTheObserver) {
    const struct {
        const char* between;
        std::function<void()> read;
    } cases[] = {
        {"nothing read", [] {}},
        {"the wheel's version read", [&] { (void)wheel->poseVersion(); }},
        {"the body's pose read", [&] { (void)body->position(); }},
        {"the wheel's pose read", [&] { (void)wheel->position(); }},
    };
    for (const auto& c : cases) {
        MoveCounter counter;
        ASSERT_TRUE(wheel->AddObserver(&counter));
        std::uint64_t version = wheel->poseVersion();
        for (int i = 1; i <= 3; ++i) {
            bus->SetPosition({10.0f * i, 0, 0});
            c.read();
            bus->SetRotation(Quaternion::Euler(0, 90.0f * i, 0));
            EXPECT_NE(wheel->poseVersion(), version) << c.between << ", move " << i;
            version = wheel->poseVersion();
        }
        EXPECT_EQ(counter.moves, 6) << c.between;
        wheel->RemoveObserver(&counter);
        // Three quarter turns: the wheel's (1, 0.5, 2) from the bus turns into (-2, 0.5, 1).
        EXPECT_NEAR((wheel->position() - Vector3(28, 0.5f, 1)).magnitude(), 0, 1e-4f) << c.between;
        EXPECT_NEAR((body->position() - Vector3(30, 1, 0)).magnitude(), 0, 1e-4f) << c.between;
    }
}

TEST_F(TransformTest, AVersionReadWhileDirtyStillSeesTheNextMoveAbove) {
    bus->SetPosition({1, 0, 0});
    const std::uint64_t seen = wheel->poseVersion();  // read while the wheel is dirty
    bus->SetPosition({2, 0, 0});
    EXPECT_NE(wheel->poseVersion(), seen);
    const std::uint64_t body = this->body->poseVersion();
    bus->SetPosition({3, 0, 0});
    bus->SetPosition({4, 0, 0});
    EXPECT_NE(this->body->poseVersion(), body);
    EXPECT_NEAR((wheel->position() - Vector3(5, 0.5f, 2)).magnitude(), 0, 1e-5f);
}

TEST_F(TransformTest, AnObserverAddedToADirtyTransformHearsTheNextMoveAbove) {
    bus->SetPosition({1, 0, 0});
    MoveCounter counter;
    ASSERT_TRUE(wheel->AddObserver(&counter));
    bus->SetPosition({2, 0, 0});
    EXPECT_EQ(counter.moves, 1);
    wheel->RemoveObserver(&counter);
}

}  // namespace
