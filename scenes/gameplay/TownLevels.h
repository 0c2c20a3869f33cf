#pragma once
#include <vector>

#include "levels/LevelFlowFixture.h"

namespace scenes {
struct GameplayHud;
}

namespace scenes::town {

/// One level per level the menus list in their longest mode, each with its definition asset
/// "Levels/Level_NN" and the depot as its start.
const std::vector<levels::LevelSpec>& TownLevels();

/// The level flow over the town's buses, and the win panel's "Continue" button, which closes
/// the panel and runs the level flow's complete path (reward, unlock, result panel).
levels::LevelFlowScene BuildTownLevelFlow(const std::vector<engine::GameObject*>& buses,
                                          const GameplayHud& hud);

}  // namespace scenes::town
