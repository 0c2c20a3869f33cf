/*
 * Builds the town alone and casts four level rays, two along z and two along x, to check that a
 * wall bounds it on each side.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "gameplay/TownBuilder.h"

using namespace engine;

namespace {

using TownEdgeTest = testing_support::WorldTest;

// Whichever way the bus leaves the town's grass, a wall stands at the edge of the world.
TEST_F(TownEdgeTest, EveryWayOffTheGrassMeetsAWall) {
    GameObject* town = GameObject::Create("Environment");
    scenes::town::BuildTown(town->transform());
    world.RunFrames(1);
    // The rays run inwards from far out, so the wall must be the first thing met. From x = 500,
    // 400 m to the left ends at x = 100; the wall has to stand between.
    const struct {
        Vector3 from, direction;
    } kWaysOut[] = {
        {{0.0f, 1.0f, 2100.0f}, Vector3::back()},
        {{0.0f, 1.0f, -400.0f}, Vector3::forward()},
        {{500.0f, 1.0f, 600.0f}, Vector3::left()},
        {{-500.0f, 1.0f, 600.0f}, Vector3::right()},
    };
    for (const auto& way : kWaysOut) {
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(way.from, way.direction, hit, 400.0f));
        EXPECT_EQ(hit.collider->gameObject()->name, "TownEdge");
    }
}

}  // namespace
