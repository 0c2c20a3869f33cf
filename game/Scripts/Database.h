/*
 * Declares a store made only of static members, so callers share one state without holding an
 * object. Numbers persist under the preference keys, while the current level and the game state
 * live in memory and start afresh with each launch.
 */
#pragma once
#include <vector>

#include "Scripts/Level.h"
#include "Scripts/ScenesInGame.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

/// The older static store, still read by the older level loader and the bus's seat models.
class Database {
  public:
    // These strings address saved values; changing one makes the values saved under the old key
    // unreachable.
    static constexpr const char* BankPP = "Bank";
    static constexpr const char* CurrentLvlPP = "CurrentLvl";
    static constexpr const char* CurrentBusPP = "CurrentBus";
    static constexpr const char* MaxLvlPP = "MaxLvl";
    static constexpr const char* IsDefaultsSet = "IsDefaultsSet";
    static constexpr const char* IsFirstTimePP = "IsIsFirstTime";

    static engine::Ref<Level> currentLevel;

    static int Bank();
    static void SetBank(int value);
    static int IsFirstTime();
    static void SetIsFirstTime(int value);
    static int CurrentLevelNumber();
    static void SetCurrentLevelNumber(int value);
    static int CurrentBusNumber();
    static void SetCurrentBusNumber(int value);
    static int MaxLevel();
    static void SetMaxLevel(int value);

    // Null until a level has been set, so callers must check it.
    static Level* CurrentLevel() { return currentLevel.get(); }
    static void SetCurrentLevel(Level* level) { currentLevel = level; }
    // The leading colons are needed because inside the class the plain name GameState means this
    // method, not the type.
    static ::GameState GameState() { return gameState_; }
    static void SetGameState(::GameState state) { gameState_ = state; }

    /// First-run defaults, written once.
    static void SetDefaults();
    // The enum value is used directly as the build index, so the order of ScenesInGame must match
    // the build's scene list.
    static int GetBuildIndexOfScene(ScenesInGame scene) { return static_cast<int>(scene); }
    static void LoadScene(ScenesInGame scene);
    /// Deactivates every entry that is not empty.
    static void ChangeStateOfArrayObjects(
        const std::vector<engine::Ref<engine::GameObject>>& objects);

  private:
    static inline ::GameState gameState_ = ::GameState::PreStart;
};
