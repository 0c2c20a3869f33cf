#pragma once
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

class CountDownTimer;
class GamePlayManager;
class GamePlaySoundManager;
class LevelController;

namespace scenes::levels {

/// A level of the scene: its definition asset and where the bus starts.
struct LevelSpec {
    const char* asset;      ///< resource name of its LevelSoftData
    engine::Vector3 start;  ///< m
    float heading;          ///< degrees about the vertical
};

/// The game's levels, by level index.
extern const std::vector<LevelSpec> kLevels;

/// The level flow's objects of a gameplay scene.
struct LevelFlowScene {
    GamePlayManager* flow = nullptr;
    LevelController* starter = nullptr;
    CountDownTimer* timer = nullptr;
    GamePlaySoundManager* sound = nullptr;
    std::vector<engine::GameObject*> modeRoots;     ///< by mode
    std::vector<engine::GameObject*> levelObjects;  ///< by level index
};

/// The level flow with its panels, the four mode roots, one level object and start point per
/// entry of `levels`, and the gameplay sound. `buses` are the scene's buses by car index,
/// authored once and inactive; the level start places the selected one. Call inside a build
/// scope, like every scene builder. A scene whose HUD has its own pause builds the level's
/// heads-up panel without `pauseButton`.
LevelFlowScene BuildLevelFlow(const std::vector<engine::GameObject*>& buses,
                              const std::vector<LevelSpec>& levels = kLevels,
                              bool pauseButton = true);

}  // namespace scenes::levels
