/*
 * Checks a grid of level buttons against the profile's unlocked value: which levels count as
 * completed, current or locked, and which can be pressed. Make builds the grid, a frame lets it
 * read the profile and set the markers, and States writes the outcome as two characters per level.
 * The profile therefore has to be set before that frame. The last test follows a started level on
 * to the navigator.
 */
#include <string>

#include "MenuWorldTest.h"
#include "Scripts/UIScripts/LevelStatusHandler.h"
#include "_Template/Scripts/LevelSelectionManager.h"

using namespace engine;

namespace {

class LevelGridTest : public menu_test::MenuWorldTest {
  protected:
    // Without markers the three marker fields of a level stay unset, so the grid has to cope with
    // a button alone.
    LevelStatusHandler* Make(int count, bool markers = true) {
        BuildScope scope;
        GameObject* root = GameObject::Create("Grid");
        grid = root->AddComponent<LevelStatusHandler>();
        for (int i = 0; i < count; ++i) {
            GameObject* button = GameObject::Create("Level" + std::to_string(i), root->transform());
            LevelStatusHandler::Level level;
            level.button = button->AddComponent<Button>();
            if (markers) {
                level.locked = GameObject::Create("Locked", button->transform());
                level.completed = GameObject::Create("Completed", button->transform());
                level.current = GameObject::Create("Current", button->transform());
            }
            grid->levels.push_back(level);
        }
        grid->PlayBtn = GameObject::Create("Play", root->transform());
        // The play button starts hidden, so finding it active shows that the grid switched it on.
        grid->PlayBtn->SetActive(false);
        return grid;
    }
    /// Per level: 'c' completed, 'o' current, 'l' locked, then '+' pressable or '.' not.
    std::string States() const {
        std::string out;
        for (const auto& level : grid->levels) {
            // A level without markers adds just its pressable sign, so its string is one character
            // long. With markers, 'l' stands for a level where neither the completed nor the
            // current marker is active.
            if (level.completed)
                out += level.completed->activeSelf() ? 'c'
                       : level.current->activeSelf() ? 'o'
                                                     : 'l';
            out += level.button->interactable() ? '+' : '.';
        }
        return out;
    }
    LevelStatusHandler* grid = nullptr;
};

TEST_F(LevelGridTest, MarksTheLevelsAroundTheOpenOne) {
    struct Case {
        int open;
        int count;
        const char* states;
        bool play;
    };
    // The unlocked value is the index of the current level: with 3 of 6, levels 0 to 2 are
    // completed, 3 is current, 4 and 5 are locked. At 6 of 6 or 9 of 3 it lies past the end, so
    // there is no current level and the whole grid is completed.
    for (const Case& c : {Case{0, 4, "o+l.l.l.", true}, Case{3, 6, "c+c+c+o+l.l.", true},
                          Case{6, 6, "c+c+c+c+c+c+", true}, Case{9, 3, "c+c+c+", true}}) {
        SCOPED_TRACE(c.open);
        profile->SetUnlockedLevels(c.open);
        Make(c.count);
        world.Frame();
        // The index is kept as stored, even at 9 in a grid of three, so it must not be used on
        // `levels` without a range check.
        EXPECT_EQ(grid->currentLevelIndex, c.open);
        EXPECT_EQ(States(), c.states);
        EXPECT_EQ(grid->PlayBtn->activeSelf(), c.play);
        Object::DestroyImmediate(grid->gameObject());
    }
}

TEST_F(LevelGridTest, AButtonWithoutMarkersOnlyChangesItsPressableState) {
    profile->SetUnlockedLevels(1);
    Make(3, false);
    world.Frame();
    // Unlocked value 1 leaves levels 0 and 1 pressable and level 2 not.
    EXPECT_EQ(States(), "++.");
}

TEST_F(LevelGridTest, StartingALevelStoresItAndLeadsOn) {
    // Starting a level leads on through the navigator and the level selection screen, so this test
    // sets up both before the grid.
    MakeNavigator();
    {
        BuildScope scope;
        GameObject::Create("LevelSelection")->AddComponent<LevelSelectionManager>();
    }
    Make(4);
    world.Frame();
    grid->StartLevel(2);
    EXPECT_EQ(profile->SelectedLevel(), 2);
    EXPECT_EQ(navigator->currentPanel, 6);
}

}  // namespace
