#pragma once
#include <vector>

#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/LevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class GamePlayManager;

/// Starts the level of the gameplay scene that the profile names: puts the player's bus at the
/// level's start point, sets up the countdown and the checkpoint counter, and switches on the
/// level's object and objective. The scene authors its buses once; the level start takes the
/// selected one of the level flow's `cars` and places it, it never makes a copy.
class LevelController : public engine::Behaviour {
  public:
    static engine::Ref<LevelController> instance;

    engine::Ref<engine::GameObject> checkPointTemplate;  ///< nothing places checkpoints yet
    std::vector<LevelData> levels;                       ///< by level index
    int currentLvl = 0;                                  ///< set at start
    int crossedCheckPoints = 0;                          ///< what the counter shows as passed
    engine::Ref<engine::GameObject> currentVehicle;      ///< set at start
    engine::Ref<DataManager> dataManager;                ///< set at start
    engine::Ref<GamePlayManager> gamePlayManager;        ///< set at start

    /// The live starter, else the scene's first one (stored); empty when the scene has none.
    static LevelController* Instance();

    void Awake() override;
    void Start() override;

    /// Switches on the level's object and shows its objective.
    void StartLvl();

    /// The definition of the level in play (the level start gives a level without one the
    /// defaults); null when `levels` has no entry `currentLvl`.
    const LevelSoftData* CurrentLevelData() const;

    /// The level that a stored index starts: 0 for a negative one (error line). An index past
    /// the last (the menus may list more levels than the scene holds) starts one of the first
    /// levels at random. -1 when there are no levels.
    static int PickLevel(int selectedLevel, int levelCount);

  private:
    void PlaceVehicle(const LevelData& level, int selectedCar);
    void SetUpCountdown(const LevelSoftData& level);
    void SetUpCheckpointCounter(const LevelSoftData& level);
};
