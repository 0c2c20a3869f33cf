/*
 * Bakes navigation meshes from small scenes and checks the paths, the sampling and the choice of
 * geometry. The fixture bakes the walled yard before each of its tests, which then query that mesh
 * or bake it again after adding a collider. The last two tests do without the fixture, one making
 * its own world and the other feeding hand-made geometry to the bake.
 */
#include "engine/ai/NavMesh.h"

#include <gtest/gtest.h>

#include "AllocationCounter.h"
#include "NavTestScene.h"
#include "TestWorld.h"
#include "engine/ai/NavMeshGeometry.h"
#include "engine/physics/Rigidbody.h"

using engine::NavMesh;
using engine::NavMeshGeometry;
using engine::NavMeshPath;
using engine::NavMeshPathStatus;
using namespace nav_test;

namespace {

class NavMeshTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        // The yard must stand before the bake, which reads the colliders present at that moment.
        WalledYard();
        ASSERT_TRUE(mesh.Bake(NavMeshGeometry::FromStaticColliders()));
    }
    NavMesh mesh;
};

TEST_F(NavMeshTest, PathGoesAroundTheWall) {
    NavMeshPath path;
    ASSERT_TRUE(mesh.CalculatePath(Vector3(0, 0, -10), Vector3(0, 0, 10), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // Start, at least one turn and goal: a path of two corners would run straight through the
    // wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().z, -10.0f, 0.3f);
    EXPECT_NEAR(path.corners.back().z, 10.0f, 0.3f);
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        EXPECT_FALSE(CrossesWall(path.corners[i - 1], path.corners[i])) << "segment " << i;
    }
    // Around an end: at least 2 × sqrt(15² + 10²) ≈ 36 m instead of the straight 20.
    EXPECT_GT(path.Length(), 35.0f);
    // The upper bound rejects needless detours, as the shortest way is about 36 m.
    EXPECT_LT(path.Length(), 45.0f);
}

TEST_F(NavMeshTest, EndsOffTheMeshGiveAnInvalidPathAndSamplingFindsTheGround) {
    NavMeshPath path;
    EXPECT_FALSE(mesh.CalculatePath(Vector3(0, 0, -10), Vector3(100, 0, 0), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    EXPECT_TRUE(path.corners.empty());
    EXPECT_EQ(path.Length(), 0.0f);

    Vector3 hit;
    // The point is 1 m above the ground, inside the 2 m search distance; the one below, at 10 m,
    // is outside it.
    ASSERT_TRUE(mesh.SamplePosition(Vector3(5, 1, -5), hit, 2.0f));
    EXPECT_NEAR(hit.y, 0.0f, 0.3f);
    EXPECT_FALSE(mesh.SamplePosition(Vector3(5, 10, -5), hit, 2.0f));
}

TEST_F(NavMeshTest, AGoalInsideAWallGivesAPartialPathToTheNearestReachablePoint) {
    // Spans 7 to 13 in x and z with its top at y = 3, which is where the goal lies.
    Box("Pen", Vector3(10, 1.5f, 10), Vector3(6, 3, 6));  // a closed block
    // The mesh from SetUp knows nothing of the new block, so it is baked again.
    ASSERT_TRUE(mesh.Bake(NavMeshGeometry::FromStaticColliders()));
    NavMeshPath path;
    // The top of the block is a walkable island of its own, cut off from the ground.
    ASSERT_TRUE(mesh.CalculatePath(Vector3(0, 0, 5), Vector3(10, 3, 10), path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // An end below 1 m shows that the path stops on the ground and not on the block's top at 3 m.
    EXPECT_LT(path.corners.back().y, 1.0f);
}

TEST_F(NavMeshTest, AWarmPathQueryAllocatesNothing) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted";
    NavMeshPath path;
    // The reserved corners and one unmeasured query let the buffers grow first. The counted
    // queries use other end points, so they are not mere repeats of the first.
    path.corners.reserve(64);
    ASSERT_TRUE(mesh.CalculatePath(Vector3(0, 0, -10), Vector3(0, 0, 10), path));
    const long before = testing_support::AllocationCount();
    for (int i = 0; i < 10; ++i) mesh.CalculatePath(Vector3(-3, 0, -12), Vector3(4, 0, 9), path);
    EXPECT_EQ(testing_support::AllocationCount(), before);
}

TEST(NavMeshGeometryTest, OnlyStaticSolidCollidersOnTheMaskAreBakedFrom) {
    engine::World world;
    Box("Ground", Vector3(0, -0.5f, 0), Vector3(10, 1, 10));
    Box("Trigger", Vector3(0, 1, 0), Vector3(1, 1, 1))->SetIsTrigger(true);
    Box("Body", Vector3(3, 1, 0), Vector3(1, 1, 1))
        ->gameObject()
        ->AddComponent<engine::Rigidbody>();
    Box("Hidden", Vector3(-3, 1, 0), Vector3(1, 1, 1))->gameObject()->SetLayer(5);
    Box("Off", Vector3(-3, 1, 3), Vector3(1, 1, 1))->SetEnabled(false);

    // A box gives 12 triangles of 3 indices, 36 in all. Without a mask both "Ground" and "Hidden"
    // count, which makes 72.
    EXPECT_EQ(NavMeshGeometry::FromStaticColliders().triangles.size(), 2u * 12 * 3);
    // The mask clears bit 5 alone, so "Hidden" drops out and the ground's 36 indices remain.
    const NavMeshGeometry ground = NavMeshGeometry::FromStaticColliders(~(1 << 5));
    EXPECT_EQ(ground.triangles.size(), 12u * 3);
    EXPECT_EQ(ground.bounds().size(), Vector3(10, 1, 10));
}

TEST(NavMeshBakeTest, NothingToBakeIsAnErrorLineAndAnEmptyMesh) {
    // Captures for the whole test, so the error count runs on from 1 to 2 over the two failed
    // bakes.
    engine::Debug::Capture log;
    NavMesh mesh;
    EXPECT_FALSE(mesh.Bake(NavMeshGeometry()));
    EXPECT_TRUE(mesh.empty());
    EXPECT_EQ(log.Errors(), 1);
    NavMeshGeometry wall;  // upright only: nothing to stand on
    wall.vertices = {Vector3(0, 0, 0), Vector3(0, 3, 0), Vector3(3, 0, 0)};
    wall.triangles = {0, 1, 2};
    EXPECT_FALSE(mesh.Bake(wall));
    EXPECT_EQ(log.Errors(), 2);
    NavMeshPath path;
    EXPECT_FALSE(mesh.CalculatePath(Vector3::zero(), Vector3::one(), path));
}

}  // namespace
