#pragma once
#include <vector>

#include "_Template/Scripts/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

/// A fixed grid of level buttons: the levels before the open one are marked completed, the open
/// one current and the rest locked; only the buttons up to the open level can be pressed.
class LevelStatusHandler : public engine::Behaviour {
  public:
    /// One button of the grid with its three markers, each of which may be absent.
    struct Level {
        engine::Ref<engine::Button> button;
        engine::Ref<engine::GameObject> locked;
        engine::Ref<engine::GameObject> completed;
        engine::Ref<engine::GameObject> current;
    };

    std::vector<Level> levels;  ///< by level index
    int currentLevelIndex = 0;  ///< the open level to play next
    engine::Ref<DataManager> dataManager;
    engine::Ref<engine::GameObject> PlayBtn;

    void Start() override;

    void InitializeLevelStates();
    void SetLevelState(const Level& level, bool locked, bool completed, bool current);
    void ActivateButtonsUpTo(int index);
    void StartLevel(int level);
};
