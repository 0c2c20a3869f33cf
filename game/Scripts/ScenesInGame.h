#pragma once

/// The game's scenes by build index.
enum class ScenesInGame : int { Launcher = 0, Menus = 1, Gameplay = 2 };

/// Held by the older store; nothing reads it.
enum class GameState : int { PreStart = 0, Playing = 1, Paused = 2, Complete = 3, Fail = 4 };
