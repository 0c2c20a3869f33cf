/*
 * Checks how the skid-mark manager spreads marks over one mesh object per ground and how it
 * answers requests for new marks. The fixture registers the ground templates, turns worker builds
 * off and only then wakes the manager, which builds its meshes from those templates. Requests go
 * through the manager with the previous mark, the ground and the wheel's last ground, and the
 * returned mark number is fed into the next request.
 */
#include <gtest/gtest.h>

#include "../VehicleTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"

#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SkidmarksManager.h"
#include "prefabs/Skidmarks.h"

using namespace engine;

namespace {

constexpr Vector3 kUp{0.0f, 1.0f, 0.0f};

class SkidmarksManagerTest : public vehicle_test::VehicleTest {
  protected:
    void SetUp() override {
        VehicleTest::SetUp();
        // Must come before the manager wakes, since it creates the marks from the registered
        // templates at that moment.
        scenes::RegisterGroundEffects();
        MOTA_SceneManager::Instance()->mutlithreadingSupported = false;
        manager = MOTA_SkidmarksManager::Instance();
    }
    MOTA_SkidmarksManager* manager = nullptr;
};

TEST_F(SkidmarksManagerTest, EveryGroundGetsItsOwnNamedMeshUnderTheManager) {
    ASSERT_EQ(manager->skidmarks.size(), grounds->frictions.size());
    EXPECT_EQ(manager->skidmarksIndexes, std::vector<int>(grounds->frictions.size(), 0));
    MOTA_Skidmarks* grass = manager->skidmarks[1].get();
    ASSERT_NE(grass, nullptr);
    EXPECT_EQ(grass->gameObject()->name, "Skidmarks_Grass");
    EXPECT_EQ(grass->transform()->parent(), manager->transform());
    EXPECT_EQ(grass->transform()->position(), Vector3::zero());
}

TEST_F(SkidmarksManagerTest, AChangedGroundStartsANewTrailPerWheel) {
    int wheelA = 0;
    int wheelB = 1;
    // Two wheels on two grounds in turn still both leave marks: each keeps its own last ground.
    EXPECT_EQ(manager->AddSkidMark({1, 0, 0}, kUp, 0.5f, 0.3f, -1, 0, wheelA), 0);
    EXPECT_EQ(manager->AddSkidMark({5, 0, 0}, kUp, 0.5f, 0.3f, -1, 1, wheelB), 0);
    EXPECT_EQ(manager->AddSkidMark({1, 0, 1}, kUp, 0.5f, 0.3f, 0, 0, wheelA), 1);
    EXPECT_EQ(manager->skidmarksIndexes[0], 1);
    // Wheel A rolls onto grass: one refused request, then a new trail there.
    EXPECT_EQ(manager->AddSkidMark({1, 0, 2}, kUp, 0.5f, 0.3f, 1, 1, wheelA), -1);
    // The refused request has already moved the wheel's last ground to 1, so the next one is
    // accepted. It gets number 1 because wheel B's mark on grass holds 0.
    EXPECT_EQ(wheelA, 1);
    EXPECT_EQ(manager->AddSkidMark({1, 0, 3}, kUp, 0.5f, 0.3f, -1, 1, wheelA), 1);
    EXPECT_EQ(manager->AddSkidMark({1, 0, 3}, kUp, 0.5f, 0.3f, -1, 7, wheelA), -1);
    // The first refusal could be due to the change of ground alone; repeating the request shows
    // that ground 7 itself is refused.
    EXPECT_EQ(manager->AddSkidMark({1, 0, 3}, kUp, 0.5f, 0.3f, -1, 7, wheelA), -1)
        << "no such ground";
}

TEST_F(SkidmarksManagerTest, CleaningOneGroundLeavesTheOthers) {
    manager->AddSkidMark({1, 0, 0}, kUp, 0.5f, 0.3f, -1, 0);
    // Writes to the second ground directly, so the manager's refusal on a change of ground cannot
    // get in the way.
    manager->skidmarks[1]->AddSkidMark({1, 0, 0}, kUp, 0.5f, 0.3f, -1);
    MOTA::CleanSkidmarks(0);
    EXPECT_EQ(manager->skidmarks[0]->numMarks, 0);
    EXPECT_TRUE(manager->skidmarks[0]->updated);
    EXPECT_EQ(manager->skidmarks[1]->numMarks, 1);
    MOTA::CleanSkidmarks();
    EXPECT_EQ(manager->skidmarks[1]->numMarks, 0);
}

TEST_F(SkidmarksManagerTest, AGroundWithoutTemplateIsAnErrorAndLeavesNoMarks) {
    Object::DestroyImmediate(manager->gameObject());
    grounds->frictions[2].skidmark = nullptr;
    manager = MOTA_SkidmarksManager::Instance();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA_SkidmarksManager: ground 2 has no skid-mark template with "
                             "MOTA_Skidmarks; it leaves no marks"));
    // The last ground already equals the requested one, so the -1 comes from the missing template
    // and not from a change of ground.
    int last = 2;
    EXPECT_EQ(manager->AddSkidMark({1, 0, 0}, kUp, 0.5f, 0.3f, -1, 2, last), -1);
}

}  // namespace
