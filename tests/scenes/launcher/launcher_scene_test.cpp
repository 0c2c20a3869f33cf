/*
 * Runs the launcher scene until the menus replace it, and checks that the profile and ads objects
 * survive the change.
 */
#include "GameScenes.h"
#include "MenuWorldTest.h"
#include "Scripts/Menu/RewardTimer.h"
#include "engine/core/SceneManager.h"

using namespace engine;

namespace {

using LauncherSceneTest = menu_test::MenuWorldTest;

TEST_F(LauncherSceneTest, TheLauncherLeadsToTheMenusWithTheProfileAndAdsKept) {
    scenes::RegisterGameScenes();
    // An empty scene takes index 2, so the gameplay scene is not built here.
    SceneManager::AddScene(2, "Gameplay", [] {});
    SceneManager::LoadScene(0);
    world.RunFor(2.5f);
    // No menu after 2.5 s but one after 3.5 s: the launcher must hand over in between.
    EXPECT_EQ(UiPanelManager::Instance.get(), nullptr);
    world.RunFor(1.0f);
    ASSERT_NE(UiPanelManager::Instance.get(), nullptr);
    EXPECT_NE(Object::FindObjectOfType<AdsManager>(), nullptr);
    EXPECT_NE(DataManager::Instance(), nullptr);
    EXPECT_TRUE(RewardTimer::Instance->rewardPanel->enabled());
}

}  // namespace
