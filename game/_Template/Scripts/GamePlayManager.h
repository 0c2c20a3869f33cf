#pragma once
#include <string>
#include <vector>

#include "AdsData/AdsManager.h"
#include "Scripts/ScenesInGame.h"
#include "_Template/Scripts/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class LevelController;

/// The level flow of the gameplay scene: the heads-up panel and the mode's level root at the
/// start, the one end of a level (complete or fail) with its congratulation, interstitial,
/// result panel, reward and unlock, and the ways on from there (next level, skip, double
/// reward, restart, home) and the pause. Its panel buttons are wired by the scene.
class GamePlayManager : public engine::Behaviour {
  public:
    /// Panel slots of `gamePanels`; the loading panel is the last slot.
    static constexpr int kHudPanel = 0;
    static constexpr int kCompletePanel = 1;
    static constexpr int kFailPanel = 2;
    static constexpr int kPausePanel = 3;
    static constexpr float kResultDelay = 3.0f;  ///< s between the end of a level and its panel
    static constexpr float kLoadDelay = 2.0f;    ///< s behind the loading panel

    static engine::Ref<GamePlayManager> instance;

    engine::Ref<engine::GameObject> environment;  ///< may be absent
    std::vector<engine::Ref<engine::Canvas>> gamePanels;
    engine::Ref<engine::TextBase> objectiveText;               ///< written by the level start
    engine::Ref<engine::TextBase> playerCheckpointTextInGame;  ///< written by the level start
    engine::Ref<engine::Canvas> congratesPanel;
    engine::Ref<engine::Canvas> motivatePanel;
    std::vector<engine::Ref<engine::GameObject>> modelevels;  ///< one level root per mode
    /// The scene's buses by car index, authored once and inactive; the level start places the
    /// selected one.
    std::vector<engine::Ref<engine::GameObject>> cars;
    int noOfCoins = 0;  ///< authored; the level flow does not read it
    engine::Ref<engine::TextBase> lvlWinReward;
    engine::Ref<engine::TextBase> timeReward;
    engine::Ref<engine::TextBase> totalRewardText;
    engine::Ref<DataManager> dataManager;                  ///< set at start
    engine::Ref<AdsManager> adHandler;                     ///< set at start
    engine::Ref<engine::Transform> playerPositionToReset;  ///< set by the level start

    /// The live controller, else the scene's first one (stored); empty when there is none.
    static GamePlayManager* Instance();

    void Awake() override;
    void Start() override;

    void LevelComplete();
    void GameComplete();
    void OpenCompletePanel();
    void LevelFail();
    void GameFail();
    void OpenGameFail();
    void ShowAdForDoubleReward();
    void AfterRewardedAdGiveReward();
    void NextLevel();
    void ShowVideoAdForSkip();
    void AfterRewardedAdSkipLvl();
    void RestartClick();
    void HomeClick();
    void GamePause();
    void PauseGame();
    void GameResume();
    void ResetPosition();
    void AnalyticsLog(const std::string& log);

    engine::Routine LoadGamePlay();
    engine::Routine LoadHomeScene();

    /// Where the level stands: Playing until its one end, Complete or Fail.
    ::GameState levelState() const { return levelState_; }
    /// The level that follows `selectedLevel` among `levelCount`, wrapping to 0 after the
    /// last; a level outside them is an error line and 0.
    static int FollowingLevel(int selectedLevel, int levelCount);

  private:
    /// The ads object is there, ads are not removed and the device reaches the network.
    bool AdTestPasses() const;
    DataManager* Profile() const;
    void ShowPanel(engine::Canvas* panel);
    void HidePanel(engine::Canvas* panel);
    engine::Canvas* Panel(int slot) const;
    engine::Canvas* LoadingPanel() const;
    /// Ends the level once; false when it has ended already.
    bool EndLevel(::GameState end);
    void SendLevelEvent(const char* word) const;
    void StoreFollowingLevel();
    void MuteSound() const;

    ::GameState levelState_ = ::GameState::PreStart;
    bool countdownHeldByPause_ = false;
    long long paidReward_ = 0;       ///< coins the complete panel paid
    bool doubleRewardOpen_ = false;  ///< the paid reward may still be doubled, once
};
