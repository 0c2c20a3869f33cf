/*
 * Paints a grid of level buttons from the profile's unlocked-level value and passes a chosen level
 * on. Start reads the value once, so later profile changes do not show until it is read and the
 * grid set up again. StartLevel stores the choice and moves the level screen on.
 */
#include "Scripts/UIScripts/LevelStatusHandler.h"

#include <algorithm>

#include "_Template/Scripts/LevelSelectionManager.h"
#include "engine/core/Debug.h"

namespace {
void Mark(const engine::Ref<engine::GameObject>& marker, bool shown) {
    if (marker) marker->SetActive(shown);
}
void Pressable(const LevelStatusHandler::Level& level, bool pressable) {
    if (level.button) level.button->SetInteractable(pressable);
}
}  // namespace

void LevelStatusHandler::Start() {
    dataManager = DataManager::Instance();
    if (const DataManager* profile = dataManager.get())
        currentLevelIndex = profile->UnlockedLevels();
    InitializeLevelStates();
}

void LevelStatusHandler::InitializeLevelStates() {
    const int count = static_cast<int>(levels.size());
    for (int i = 0; i < count; ++i) {
        if (i < currentLevelIndex) {
            SetLevelState(levels[i], false, true, false);
            Pressable(levels[i], false);
        } else if (i == currentLevelIndex) {
            SetLevelState(levels[i], false, false, true);
            // Turns back on the buttons that earlier passes of the loop switched off. With five
            // levels and index 2, buttons 0 to 2 end up pressable and 3 and 4 do not.
            ActivateButtonsUpTo(i);
        } else {
            SetLevelState(levels[i], true, false, false);
            Pressable(levels[i], false);
        }
    }
    // Everything open (played through, or opened by videos): every level can be replayed.
    if (count > 0 && currentLevelIndex >= count) ActivateButtonsUpTo(count - 1);
}

void LevelStatusHandler::SetLevelState(const Level& level, bool locked, bool completed,
                                       bool current) {
    Mark(level.locked, locked);
    Mark(level.completed, completed);
    Mark(level.current, current);
}

void LevelStatusHandler::ActivateButtonsUpTo(int index) {
    // An index past the grid is cut to the last level; for an empty grid the loop does not run.
    const int last = std::min(index, static_cast<int>(levels.size()) - 1);
    for (int i = 0; i <= last; ++i) Pressable(levels[i], true);
    if (PlayBtn) PlayBtn->SetActive(true);
}

void LevelStatusHandler::StartLevel(int level) {
    DataManager* profile = dataManager.get();
    LevelSelectionManager* screen = LevelSelectionManager::Instance.get();
    // Both are checked before anything is written, so a failed start leaves the stored selection
    // as it was.
    if (!profile || !screen) {
        engine::Debug::LogError(
            "LevelStatusHandler: the level needs the profile and the level screen");
        return;
    }
    profile->SetSelectedLevel(level);
    screen->NextPanel();
}
