#include "GameScenes.h"

#include "engine/core/SceneManager.h"

namespace scenes {

void RegisterGameScenes() {
    // The launcher is still empty: the game's scenes are built on top of the engine later.
    engine::SceneManager::AddScene(0, "Launcher", [] {});
}

}  // namespace scenes
