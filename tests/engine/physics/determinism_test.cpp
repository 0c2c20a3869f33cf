#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "PhysicsScene.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"

using namespace physics_test;

namespace {

// Crates dropped onto a driving vehicle and each other, from positions drawn with a seed.
std::vector<float> Simulate(int seed) {
    engine::World world;
    Ground();
    engine::Random::InitState(seed);
    Vehicle v = MakeVehicle(Vector3(0, 1.4f, 0));
    for (WheelCollider* w : v.wheels) w->motorTorque = 1500.0f;
    v.wheels[0]->steerAngle = v.wheels[1]->steerAngle = 10.0f;
    std::vector<Rigidbody*> crates;
    for (int i = 0; i < 30; ++i) {
        const Vector3 p(engine::Random::Range(-2.0f, 2.0f), 4.0f + static_cast<float>(i),
                        engine::Random::Range(-3.0f, 3.0f));
        crates.push_back(DynamicBox("Crate", p, Vector3(0.6f, 0.6f, 0.6f), 50));
    }
    world.RunFor(4.0f);
    std::vector<float> out;
    auto add = [&](const Vector3& p) { out.insert(out.end(), {p.x, p.y, p.z}); };
    add(v.body->position());
    add(v.body->velocity());
    for (Rigidbody* c : crates) add(c->position());
    for (WheelCollider* w : v.wheels) out.push_back(w->rpm());
    return out;
}

TEST(DeterminismTest, TheSameSeedGivesTheSameBits) {
    const std::vector<float> a = Simulate(7);
    const std::vector<float> b = Simulate(7);
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
    const std::vector<float> c = Simulate(8);
    EXPECT_NE(std::memcmp(a.data(), c.data(), a.size() * sizeof(float)), 0);
}

class InterpolationTest : public testing_support::WorldTest {};

TEST_F(InterpolationTest, TransformShowsABlendOfTheLastTwoSteps) {
    Rigidbody* rb = DynamicBox("Glider", Vector3::zero(), Vector3::one(), 1);
    rb->SetUseGravity(false);
    rb->SetVelocity(Vector3(0, 0, 10));
    rb->SetInterpolation(engine::RigidbodyInterpolation::Interpolate);
    world.RunFrames(7);  // 7/60 s: 5 steps, a third of a step left over
    const float leftover = static_cast<float>(world.clock().fixedAccumulator / 0.02);
    ASSERT_GT(leftover, 0.1f);
    // The body is where five steps put it; its transform lags by the rest of a step.
    EXPECT_NEAR(rb->position().z, 1.0f, 1e-4f);
    EXPECT_NEAR(rb->transform()->position().z, 0.8f + 0.2f * leftover, 1e-3f);
    // The next step starts from the simulated pose, not from the shown one.
    world.RunFrames(60);
    EXPECT_NEAR(rb->position().z, 10.0f * static_cast<float>(world.clock().fixedTime), 1e-2f);

    rb->SetInterpolation(engine::RigidbodyInterpolation::None);
    world.RunFrames(1);
    EXPECT_EQ(rb->transform()->position(), rb->position());
}

}  // namespace
