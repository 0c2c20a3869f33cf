/*
 * Runs one street scene with different thread counts and demands bit-identical results, and checks
 * that a bad count is refused. DriveTheStreet flattens the final state into one list in a fixed
 * order, so equal indices hold the same quantity in each run.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "StreetScene.h"
#include "TestWorld.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

// Every body's pose after `steps` steps of the bench's street, stepped on `threads`.
std::vector<float> DriveTheStreet(int cars, int steps, int threads) {
    engine::World world;
    Street street;
    street.Build(cars, 2000);
    auto& physics = world.System<engine::PhysicsWorld>();
    physics.SetStepThreads(threads);
    for (int i = 0; i < steps; ++i) physics.FixedStep(0.02f);
    std::vector<float> poses;
    for (Rigidbody* rb : street.bodies) {
        const Vector3 p = rb->position();
        const engine::Quaternion q = rb->rotation();
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    // Wheel spin is state that the body poses do not show, so it is compared too.
    for (WheelCollider* w : street.wheels) poses.push_back(w->rpm());
    return poses;
}

TEST(StepThreadsTest, AThreadedStepGivesTheSameBitsAsOneThread) {
    // The bench's street as it is timed: 200 cars and the bus.
    const std::vector<float> alone = DriveTheStreet(200, 1000, 1);
    for (int threads : {2, 4}) {
        const std::vector<float> shared = DriveTheStreet(200, 1000, threads);
        // Must stop the test on a mismatch: memcmp below reads alone.size() floats from both
        // lists.
        ASSERT_EQ(alone.size(), shared.size());
        // Bytes are compared, so even 0 against −0 counts as a difference.
        EXPECT_EQ(std::memcmp(alone.data(), shared.data(), alone.size() * sizeof(float)), 0)
            << threads << " threads";
    }
}

TEST(StepThreadsTest, AThreadCountBelowOneIsRefused) {
    engine::World world;
    engine::Debug::Capture log;
    auto& physics = world.System<engine::PhysicsWorld>();
    physics.SetStepThreads(0);
    EXPECT_EQ(physics.stepThreads(), 1);
    EXPECT_TRUE(log.Contains("stepThreads must be at least 1; ignored"));
}

}  // namespace
