/*
 * Checks that registering the game's scenes also puts the four vehicle layers at the fixed indices
 * 8 to 11 and makes the bus prefab findable by name.
 */
#include <gtest/gtest.h>

#include "GameScenes.h"
#include "TestWorld.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Layers.h"

namespace {

using GameScenesTest = testing_support::WorldTest;

TEST_F(GameScenesTest, RegistersTheVehicleLayersAndTheBus) {
    scenes::RegisterGameScenes();
    EXPECT_EQ(engine::LayerMask::NameToLayer("MOTA_Vehicle"), 8);
    EXPECT_EQ(engine::LayerMask::NameToLayer("MOTA_WheelCollider"), 9);
    EXPECT_EQ(engine::LayerMask::NameToLayer("MOTA_DetachablePart"), 10);
    EXPECT_EQ(engine::LayerMask::NameToLayer("MOTA_Prop"), 11);
    EXPECT_NE(engine::Prefab::Find("CityBus"), nullptr);
}

}  // namespace
