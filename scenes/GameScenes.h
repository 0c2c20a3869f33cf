#pragma once

namespace scenes {

/// Registers the game's scenes with the current world by build index.
void RegisterGameScenes();

}  // namespace scenes
