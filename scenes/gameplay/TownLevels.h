#pragma once
#include <vector>

#include "levels/LevelFlowFixture.h"

namespace scenes {
struct GameplayHud;
}

namespace scenes::town {

/// One level per level the menus list for `mode` (kept inside the known modes), each with its
/// definition asset "Levels/<the mode's folder>/Level_NN" and the depot as its start.
const std::vector<levels::LevelSpec>& TownLevels(int mode);

/// The level flow over the town's buses with the levels of the mode the profile selected (the
/// first mode without a profile), and the win panel's "Continue" button, which closes the panel
/// and runs the level flow's complete path (reward, unlock, result panel).
levels::LevelFlowScene BuildTownLevelFlow(const std::vector<engine::GameObject*>& buses,
                                          const GameplayHud& hud);

}  // namespace scenes::town
