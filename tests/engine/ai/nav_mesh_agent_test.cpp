/*
 * Checks how an agent plans and steers around the wall of the shared yard. SetUp puts it south of
 * the wall, and each test sets a destination, then reads the path state, velocity or remaining
 * distance. No test bakes a mesh itself; the first one checks that setting a destination has done
 * so.
 */
#include "engine/ai/NavMeshAgent.h"

#include <gtest/gtest.h>

#include "NavTestScene.h"
#include "TestWorld.h"
#include "engine/ai/NavMeshSystem.h"

using engine::NavMeshAgent;
using engine::NavMeshSystem;
using namespace nav_test;

namespace {

class NavMeshAgentTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        WalledYard();
        GameObject* go = GameObject::Create("Agent");
        go->transform()->SetPosition(Vector3(0, 0.8f, -10));  // a vehicle's origin above ground
        agent = go->AddComponent<NavMeshAgent>();
        agent->speed = 2.0f;
    }
    NavMeshAgent* agent = nullptr;
};

TEST_F(NavMeshAgentTest, BakesOnFirstNeedAndHeadsForTheWallsEnd) {
    ASSERT_TRUE(agent->SetDestination(Vector3(0, 0, 10)));
    EXPECT_FALSE(NavMeshSystem::Current()->navMesh().empty());
    EXPECT_TRUE(agent->isOnNavMesh());
    const Vector3 v = agent->desiredVelocity();
    EXPECT_NEAR(v.magnitude(), 2.0f, 1e-4f);
    EXPECT_EQ(v.y, 0.0f);
    // The straight way from (0, -10) to the wall's end at (15, 0) gives an x speed of about 2 × 15
    // / 18 = 1.7, while heading straight at the wall would give 0.
    EXPECT_GT(std::abs(v.x), 1.0f);  // sideways, toward an end of the wall
    EXPECT_NEAR(agent->remainingDistance(), agent->path().Length(), 0.5f);
}

TEST_F(NavMeshAgentTest, WalkingTheDesiredVelocityReachesTheGoal) {
    ASSERT_TRUE(agent->SetDestination(Vector3(0, 0, 10)));
    Vector3 previous = agent->transform()->position();
    // One step covers 2 × 0.05 = 0.1 m, so 2000 steps allow 200 m for a route of about 36 m. The
    // count only stops an agent that never arrives.
    for (int i = 0; i < 2000 && agent->remainingDistance() > 0.0f; ++i) {
        agent->transform()->SetPosition(previous + agent->desiredVelocity() * 0.05f);
        EXPECT_FALSE(CrossesWall(previous, agent->transform()->position()));
        previous = agent->transform()->position();
    }
    EXPECT_NEAR(previous.z, 10.0f, 0.6f);
    EXPECT_EQ(agent->desiredVelocity(), Vector3::zero());
}

TEST_F(NavMeshAgentTest, ADestinationOffTheMeshLeavesNoPath) {
    EXPECT_FALSE(agent->SetDestination(Vector3(0, 0, 300)));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->desiredVelocity(), Vector3::zero());
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    // Directly above the yard but 30 m up, so height counts as well as x and z.
    agent->transform()->SetPosition(Vector3(0, 30, 0));
    EXPECT_FALSE(agent->isOnNavMesh());
}

}  // namespace
