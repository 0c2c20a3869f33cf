/*
 * Drives a level selection screen against the navigator, popup and garage that the base fixture
 * makes. Opening the screen moves the navigator to panel 4, and going on leads to panel 6. The
 * tests call the unlock step directly where a watched video would lead to it, then read the
 * outcome from the popup text, the profile and the navigator's button. The selected mode is the
 * index into modeLevels, so it decides which level count and which video countdown apply.
 */
#include "MenuWorldTest.h"
#include "_Template/Scripts/LevelSelectionManager.h"

using namespace engine;

namespace {

class LevelScreenTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        MakeNavigator();
        MakePopup();
        MakeGarage();
        BuildScope scope;
        GameObject* object = GameObject::Create("LevelSelection");
        screen = object->AddComponent<LevelSelectionManager>();
        screen->parentLevels = GameObject::Create("ParentLevels", object->transform());
        screen->unlockLvlsPanel = GameObject::Create("UnlockLevels", object->transform());
        screen->unlockLvlsPanel->SetActive(false);
        // Indexed by mode: mode 0 has 10 levels, mode 1 has 20. Four entries make 3 the last mode
        // with a count.
        screen->modeLevels = {10, 20, 5, 8};
        screen->noOfAdsToUnlockLvls = 3;
    }
    void TearDown() override {
        world.Frame();
        MenuWorldTest::TearDown();
    }
    LevelSelectionManager* screen = nullptr;
};

TEST_F(LevelScreenTest, OpensThePanelAndLeadsOnToLoading) {
    world.Frame();
    EXPECT_FALSE(screen->parentLevels->activeSelf());
    screen->OpenLevelSelection();
    EXPECT_EQ(navigator->currentPanel, 4);
    EXPECT_TRUE(screen->unlockLvlsPanel->activeSelf());
    screen->NextPanel();
    EXPECT_EQ(navigator->currentPanel, 6);
}

TEST_F(LevelScreenTest, UnlockAllCountsDownPerModeAndOpensEveryLevel) {
    profile->SetSelectedMode(1);
    world.Frame();
    screen->BuyAllLevels();
    EXPECT_EQ(Message(), "Watch 3 Videos To Unlock All Levels.");
    EXPECT_EQ(popup->rewardItem, "UnlockAllLvls");
    screen->UnlockAllLevelsOnAds();
    // The two spaces after "Remaining" belong to the expected text; the comparison is exact.
    EXPECT_EQ(Message(), "Remaining  2 Videos To Unlock All Levels.");
    screen->UnlockAllLevelsOnAds();
    screen->UnlockAllLevelsOnAds();
    EXPECT_EQ(Message(), "Congratulations! You Have Unlocked All Levels.");
    EXPECT_EQ(profile->UnlockedLevels(), 20);
    EXPECT_FALSE(navigator->unlockAllLvlsBtn->activeSelf());
    popup->Close();
    screen->BuyAllLevels();
    EXPECT_EQ(Message(), "Ops! You Have Already Unlocked All Levels.");
    EXPECT_EQ(popup->rewardItem, "");

    // Mode 0 still asks for the full 3 videos although mode 1 has just used up its own countdown.
    profile->SetSelectedMode(0);
    screen->BuyAllLevels();
    EXPECT_EQ(Message(), "Watch 3 Videos To Unlock All Levels.");
}

TEST_F(LevelScreenTest, AModeOpenUpToItsLastLevelCountsAsAllUnlocked) {
    world.Frame();
    // The stored value is the highest open level index, so 9 already covers a count of 10.
    profile->SetUnlockedLevels(9);  // levels 0 … 9 of mode 0's ten
    screen->OpenLevelSelection();
    EXPECT_FALSE(navigator->unlockAllLvlsBtn->activeSelf());
    screen->BuyAllLevels();
    EXPECT_EQ(Message(), "Ops! You Have Already Unlocked All Levels.");
}

TEST_F(LevelScreenTest, WithoutRewardedVideosTheOfferOnlySetsTheReward) {
    screen->useRewardedVideo = false;
    world.Frame();
    screen->BuyAllLevels();
    EXPECT_EQ(popup->rewardItem, "UnlockAllLvls");
    EXPECT_EQ(Message(), "");
}

TEST_F(LevelScreenTest, BackWorksWithoutAPooledList) {
    world.Frame();
    garage->OpenGarege();
    screen->OpenLevelSelection();
    // Hidden by hand, so the check after Back() proves that Back() itself shows the garage again.
    garage->garage->SetActive(false);
    screen->Back();
    EXPECT_TRUE(garage->garage->activeSelf());
    EXPECT_EQ(navigator->currentPanel, 3);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LevelScreenTest, AModeWithoutALevelCountHasNoLevels) {
    // Mode 7 lies past the four counts: the result is 0 levels plus an error line, not another
    // mode's count.
    profile->SetSelectedMode(7);
    world.Frame();
    EXPECT_EQ(screen->LevelsOfSelectedMode(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "LevelSelectionManager: no level count for mode 7"));
}

}  // namespace
