#pragma once
#include <vector>

#include "gameplay/GameplayFixture.h"
#include "levels/LevelFlowFixture.h"

class FLW_TrafficSpawner;

namespace scenes {

/// What the gameplay scene is built with.
struct GameplaySceneSpec {
    int trafficCars = 30;  ///< cars the spawner keeps driving round the player
};

/// The parts of the built gameplay scene a test or a bench reaches for.
struct GameplayScene {
    GameplayRoute route;
    levels::LevelFlowScene levels;
    FLW_TrafficSpawner* traffic = nullptr;
};

/// Scene 2: the town with its streets and buildings, the bus-stop route and the city-to-city
/// route, the garage's four buses (inactive; the set-up switches on the selected one), the
/// vehicle component's managers, the HUD, the level flow and the traffic. Call inside a build
/// scope.
GameplayScene BuildGameplayScene(const GameplaySceneSpec& spec = {});

}  // namespace scenes
