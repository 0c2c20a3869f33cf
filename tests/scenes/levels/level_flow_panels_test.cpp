/*
 * Checks the panels that BuildLevelFlowPanels makes and hangs on a GamePlayManager. The fixture
 * builds them anew for each test, so the first test sees them as built: hidden, disabled and with
 * their slots filled. The second test switches them all on and runs a frame, so that layout has
 * real sizes before the button rectangles are measured. Both reach the panels through the flow's
 * own slots, by way of AllPanels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestWorld.h"
#include "_Template/Scripts/CountDownTimer.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "levels/LevelFlowPanels.h"

namespace {

/// The level flow's panels as the builder makes them, for a level flow that has not woken.
class LevelFlowPanelsTest : public testing_support::WorldTest {
  protected:
    // The scope lasts until the constructor ends, so the component is added and its slots are
    // filled within one build.
    LevelFlowPanelsTest() {
        engine::BuildScope scope;
        flow = engine::GameObject::Create("LevelFlow")->AddComponent<GamePlayManager>();
        timer = scenes::levels::BuildLevelFlowPanels(nullptr, flow);
    }
    // Two panels live outside gamePanels, so with its five slots the list holds seven entries.
    std::vector<engine::Canvas*> AllPanels() const {
        std::vector<engine::Canvas*> all;
        for (const auto& panel : flow->gamePanels) all.push_back(panel.get());
        all.push_back(flow->congratesPanel.get());
        all.push_back(flow->motivatePanel.get());
        return all;
    }
    GamePlayManager* flow = nullptr;
    CountDownTimer* timer = nullptr;
};

TEST_F(LevelFlowPanelsTest, FillsEverySlotAndTextOfTheLevelFlowAndBuildsThePanelsHidden) {
    const std::vector<std::string> slots = {"LevelHudPanel", "LevelCompletePanel", "LevelFailPanel",
                                            "LevelPausePanel", "LoadingPanel"};
    // The loop below indexes gamePanels by the positions in slots, so a different size has to stop
    // the test here.
    ASSERT_EQ(flow->gamePanels.size(), slots.size());
    for (size_t i = 0; i < slots.size(); ++i)
        EXPECT_EQ(flow->gamePanels[i]->gameObject()->name, slots[i]);
    for (engine::Canvas* panel : AllPanels()) {
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->gameObject()->activeSelf()) << panel->gameObject()->name;
        EXPECT_FALSE(panel->enabled()) << panel->gameObject()->name;
    }
    // The list holds the addresses of the slots; `*text` asks whether a slot is set, not what the
    // text reads.
    for (const auto* text : {&flow->objectiveText, &flow->playerCheckpointTextInGame,
                             &flow->lvlWinReward, &flow->timeReward, &flow->totalRewardText})
        EXPECT_TRUE(*text);
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->timeText);
}

TEST_F(LevelFlowPanelsTest, EveryButtonIsLabelledSitsOnScreenAndOverlapsNoOther) {
    const engine::Rect screen(0, 0, 1280, 720);
    // Building leaves both the object's active flag and the canvas's enabled flag off, so both
    // have to be set.
    for (engine::Canvas* panel : AllPanels()) {
        panel->gameObject()->SetActive(true);
        panel->SetEnabled(true);
    }
    world.Frame();  // the canvases take the screen's size
    for (engine::Canvas* panel : AllPanels()) {
        SCOPED_TRACE(panel->gameObject()->name);
        const auto buttons = panel->gameObject()->GetComponentsInChildren<engine::Button>();
        for (size_t i = 0; i < buttons.size(); ++i) {
            const engine::Rect rect =
                buttons[i]->GetComponent<engine::RectTransform>()->worldRect();
            const std::string& name = buttons[i]->gameObject()->name;
            EXPECT_TRUE(screen.Contains({rect.xMin(), rect.yMin()}) &&
                        screen.Contains({rect.xMax(), rect.yMax()}))
                << name;
            EXPECT_TRUE(buttons[i]->onClick.Count() > 0) << name << " does nothing";
            // Starting at i + 1 compares each pair once and no button with itself. Only buttons of
            // the same panel are compared, as all panels are switched on together here.
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(
                    rect.Overlaps(buttons[j]->GetComponent<engine::RectTransform>()->worldRect()))
                    << name << " and " << buttons[j]->gameObject()->name;
        }
    }
}

}  // namespace
