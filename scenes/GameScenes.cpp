#include "GameScenes.h"

#include "engine/core/SceneManager.h"
#include "prefabs/CityBus.h"

namespace scenes {

void RegisterGameScenes() {
    RegisterCityBusPrefab();
    // The launcher is still empty: the game's scenes are built on top of the engine later.
    engine::SceneManager::AddScene(0, "Launcher", [] {});
}

}  // namespace scenes
