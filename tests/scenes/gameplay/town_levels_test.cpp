/*
 * Builds the gameplay scene once for each of the four modes and checks that mode's levels against
 * the menus' level table. Every level's definition must load, name what the mode asks for, and
 * have an objective that fits the HUD's text box on one line.
 */
#include <gtest/gtest.h>

#include <string>

#include "../TextFit.h"
#include "../WholeSceneTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "levels/ModeLevels.h"

#include "_Template/Scripts/GamePlayManager.h"
#include "_Template/Scripts/LevelController.h"
#include "_Template/Scripts/LevelSoftData.h"

namespace {

/// A mode and what its levels ask of the player.
struct ModeCase {
    int mode;
    const char* asks;     ///< a word every objective of the mode holds
    bool objectiveShown;  ///< the fourth mode starts its levels without their objective
};

// The test framework prints the parameter with this when a case fails; otherwise it would show raw
// bytes.
std::ostream& operator<<(std::ostream& out, const ModeCase& c) {
    return out << "mode " << c.mode;
}

class TownLevelsTest : public gameplay_test::WholeSceneTest,
                       public testing::WithParamInterface<ModeCase> {};

TEST_P(TownLevelsTest, EveryLevelOfTheModeAsksWhatTheModePlaysOnOneLine) {
    const ModeCase& c = GetParam();
    // The mode must be stored before the build, which takes the list of levels from it.
    profile->SetSelectedMode(c.mode);
    BuildScene();
    const LevelController* starter = scene.levels.starter;
    ASSERT_NE(starter, nullptr);
    EXPECT_EQ(static_cast<int>(starter->levels.size()), scenes::levels::kModeLevels[c.mode].count)
        << "as many levels as the menus list for the mode";
    EXPECT_EQ(log.Errors(), 0) << "every level's definition is found and read";

    engine::TextBase* line = scene.levels.flow->objectiveText.get();
    ASSERT_NE(line, nullptr);
    // The panel that is shown or hidden sits three parents above the text.
    const engine::GameObject* panel = line->transform()->parent()->parent()->parent()->gameObject();
    EXPECT_EQ(panel->activeInHierarchy(), c.objectiveShown);

    for (size_t i = 0; i < starter->levels.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1));
        const LevelSoftData* level = starter->levels[i].lvlSoftData.get();
        ASSERT_NE(level, nullptr);
        EXPECT_NE(level->objective.find(c.asks), std::string::npos) << level->objective;
        // The town has no checkpoints: a counter would stand at 0 all level.
        EXPECT_FALSE(level->isCheckpointBaseLvl);
        // The timer flag and the time must agree: a level with time 0 may not be timed, and one
        // with 90 must be.
        EXPECT_EQ(level->isTimerBaseLvl, level->time > 0.0f);
        // The real text box is reused for measuring, with a space at each end, so the padded
        // string has to fit as well.
        line->SetText(" " + level->objective + " ");
        const testing_support::TextFit fit = testing_support::FitOf(*line);
        EXPECT_TRUE(fit.fits && fit.lines == 1) << level->objective << ": " << fit.lines;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, TownLevelsTest,
                         testing::Values(ModeCase{0, "stop", true}, ModeCase{1, "city", true},
                                         ModeCase{2, "stop", true}, ModeCase{3, "stop", false}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

}  // namespace
