/*
 * Walks the menus scene by clicking its buttons and checks which panels show, what the popup says
 * and what the profile stores. OpenMenus builds the scene, runs a frame and only then takes hold
 * of the navigator and popup singletons, so whatever a test wants stored beforehand has to be
 * written before that call. The first test goes from a new player's daily reward to the loading of
 * a level; the others cover the store, the picking of level cards and the painted sprites.
 */
#include <string>

#include "MenuWorldTest.h"
#include "Scripts/Menu/ListItem.h"
#include "Scripts/Menu/ListManager.h"
#include "Scripts/Menu/RewardTimer.h"
#include "UiTestDriver.h"
#include "_Template/Scripts/VehicleSelection.h"
#include "engine/core/SceneManager.h"
#include "engine/data/Resources.h"
#include "engine/ui/Sprite.h"
#include "menus/MenusScene.h"

using namespace engine;

namespace {

/// The menus scene as the player meets it, driven by clicks on its buttons.
class MenusSceneTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        // The gameplay scene is replaced by a callback that only sets a flag, so a test can see
        // that the menus asked for scene 2 without building a level.
        SceneManager::AddScene(2, "Gameplay", [this] { gameplayLoaded = true; });
    }
    void OpenMenus() {
        {
            BuildScope scope;
            scenes::BuildMenusScene();
        }
        world.Frame();
        navigator = UiPanelManager::Instance.get();
        popup = MessageTyping::Instance.get();
        navigatorPanels = navigator->uiPanels;
    }
    /// Clicks the active object at `path` ("Root/Child/…") as a mouse would.
    void Click(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        pointer.Click(dynamic_cast<RectTransform*>(object->transform()));
        world.Frame();
    }
    // Find passes over inactive objects, so a hidden panel's children count as not visible.
    bool Visible(const std::string& path) const { return GameObject::Find(path) != nullptr; }

    testing_support::UiTestDriver pointer{world};
    bool gameplayLoaded = false;
};

TEST_F(MenusSceneTest, ANewPlayerClaimsDayOneThenDrivesThroughGarageAndLevelList) {
    OpenMenus();
    ASSERT_TRUE(RewardTimer::Instance->rewardPanel->enabled());
    // The reward panel is not one of the navigator's panels: while it is up, none of those shows,
    // and panel 1 appears only once it is closed.
    EXPECT_TRUE(ShownPanels().empty());
    Click("DailyReward/Day0/Claim");
    EXPECT_EQ(profile->Coins(), 100);
    EXPECT_EQ(navigator->coinsUiText->text(), "100");
    Click("DailyReward/Congratulations/Ok");
    Click("DailyReward/Back");
    EXPECT_FALSE(RewardTimer::Instance->rewardPanel->enabled());
    EXPECT_EQ(ShownPanels(), std::vector<int>{1});

    Click("MainPanel/Play");
    EXPECT_EQ(ShownPanels(), std::vector<int>{2});
    Click("ModePanel/City To City");
    EXPECT_EQ(profile->SelectedMode(), 1);
    EXPECT_EQ(ShownPanels(), std::vector<int>{3});
    EXPECT_TRUE(Visible("GarageStage/City Runner"));

    Click("GaragePanel/VehiclesPanel/Next");
    // The next vehicle costs 1500 and the player holds the 100 coins just claimed, so the purchase
    // below has to be refused.
    EXPECT_EQ(VehicleSelection::Instance->buyPrice->text(), "1500");
    Click("GaragePanel/VehiclesPanel/Buy");
    EXPECT_EQ(Message(), "Sorry! Not Enough Coins. \n Try Later");
    Click("MessagePopup/Card/Close");
    EXPECT_FALSE(popup->panel->gameObject()->activeSelf());

    // Going back to the first vehicle, which needs no purchase, makes the way on to the levels
    // available; it is also why SelectedCar is 0 at the end.
    Click("GaragePanel/VehiclesPanel/Previous");
    Click("GaragePanel/VehiclesPanel/GoOn/Levels");
    EXPECT_EQ(ShownPanels(), std::vector<int>{4});
    ListManager* list = ListManager::Instance.get();
    ASSERT_NE(list, nullptr);
    // City To City is mode 1 and has 25 levels, with indices 0 to 24.
    EXPECT_EQ(list->Num, 25);
    world.RunFor(0.3f);

    profile->SetUnlockedLevels(1);
    list->ReorderItemsByPos(0.0f);
    // Cards are found by entryIndex, the level they show, and not by their place in listItems.
    // Index 1 is the second level.
    for (const auto& item : list->listItems)
        if (item->entryIndex == 1) pointer.Click(item->btn->rectTransform());
    world.Frame();
    EXPECT_EQ(profile->SelectedLevel(), 1);
    EXPECT_EQ(profile->SelectedCar(), 0);
    EXPECT_EQ(ShownPanels(), std::vector<int>{6});
    // Panel 6 shows while the level loads; the wait outlasts its delay before the scene is
    // requested.
    world.RunFor(2.1f);
    EXPECT_TRUE(gameplayLoaded);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(MenusSceneTest, TheStoreOffersItsPacksThroughThePopup) {
    // A stored claim for the first day keeps the daily reward closed, so the menus open straight
    // on panel 1 and the store can be clicked at once.
    Preferences::SetString("LastClaimed", "2024-05-01 11:00:00");
    Preferences::SetInt("Day0", 1);
    OpenMenus();
    EXPECT_EQ(ShownPanels(), std::vector<int>{1});
    Click("MainPanel/Store");
    Click("Store/Pouch/Get");
    EXPECT_EQ(Message(), "Watch 2 Videos To Get This Pack.");
    EXPECT_TRUE(WatchButtonShown());
    Click("MessagePopup/Card/WatchVideo");
    // No video can be watched in this test, so the same popup changes its text to the failure
    // message.
    EXPECT_EQ(Message(), "Sorry! SomeThing Wrong or Internet Problem. \n Try Later");
    Click("MessagePopup/Card/Close");
    Click("Store/Close");
    EXPECT_FALSE(Visible("Store/Close"));
}

/// A level list opened at a stored level, for a pointer to pick that level's card.
struct OpenedList {
    int mode;
    int level;  ///< selected and open
};

class LevelListTest : public MenusSceneTest, public testing::WithParamInterface<OpenedList> {};

// The list opens scrolled a little past the selected level: its card must stay whole in the
// window, or the window's mask takes the click aimed at its centre.
TEST_P(LevelListTest, ThePointerPicksTheSelectedCardAsTheListOpens) {
    // The selection and the unlocked level are stored before the menus are built, so the list
    // finds them when panel 4 opens.
    const OpenedList& opened = GetParam();
    Preferences::SetString("LastClaimed", "2024-05-01 11:00:00");
    Preferences::SetInt("Day0", 1);
    profile->SetSelectedMode(opened.mode);
    profile->SetSelectedLevel(opened.level);
    profile->SetUnlockedLevels(opened.level);
    OpenMenus();
    navigator->OpenUiNextPanel(4);
    world.RunFor(0.3f);
    ListManager* list = ListManager::Instance.get();
    ASSERT_NE(list, nullptr);
    // The card stays null unless an item both shows the wanted level and is active in the
    // hierarchy, and the assertion below stops the test before a null card is clicked.
    RectTransform* card = nullptr;
    for (const auto& item : list->listItems)
        if (item->entryIndex == opened.level && item->gameObject()->activeInHierarchy())
            card = item->btn->rectTransform();
    ASSERT_NE(card, nullptr);
    // The level is already selected, so without this reset the check on SelectedLevel would pass
    // even if the click never reached the card.
    profile->SetSelectedLevel(-1);
    pointer.Click(card);
    world.Frame();
    EXPECT_EQ(profile->SelectedLevel(), opened.level);
    EXPECT_EQ(ShownPanels(), std::vector<int>{6});
    EXPECT_EQ(Errors(), 0);
}

// Indices start at 0, so the last cards stand for 30 levels in mode 0, 25 in mode 1 and 15 in mode
// 3.
INSTANTIATE_TEST_SUITE_P(FirstAndLastOfEachMode, LevelListTest,
                         testing::Values(OpenedList{0, 0}, OpenedList{0, 29}, OpenedList{1, 0},
                                         OpenedList{1, 24}, OpenedList{3, 0}, OpenedList{3, 14}),
                         [](const auto& info) {
                             // Test names must be unique and free of punctuation: OpenedList{1,
                             // 24} becomes Mode1Level24.
                             return "Mode" + std::to_string(info.param.mode) + "Level" +
                                    std::to_string(info.param.level);
                         });

TEST_F(MenusSceneTest, TheMenusPaintTheirDigitLockAndTickSprites) {
    OpenMenus();
    // The cast also fails for a resource of another type, so each name has to lead to a Sprite and
    // not just to something.
    for (const char* name : {"Digit0", "Digit9", "LockIcon", "TickIcon"})
        EXPECT_NE(std::dynamic_pointer_cast<Sprite>(Resources::Find(name)), nullptr) << name;
    EXPECT_NE(Resources::Find("MenuDigits"), nullptr);
}

}  // namespace
