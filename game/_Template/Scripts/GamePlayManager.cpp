/*
 * Runs the flow of the gameplay scene: panels, level roots, pause, reset, restart and return to
 * the menus. Start hides the panels, shows the HUD and switches on the level root of the profile's
 * mode. Pausing moves levelState_ from Playing to Paused and holds the countdown, and resuming
 * reverses both. Panel and Profile log an error and give null when they find nothing, and the show
 * and hide helpers accept null, so a missing panel does not stop the flow.
 */
#include "_Template/Scripts/GamePlayManager.h"

#include "AdsData/AdPurchaseStatus.h"
#include "_Template/Scripts/CountDownTimer.h"
#include "_Template/Scripts/GamePlaySoundManager.h"
#include "_Template/Scripts/LevelController.h"
#include "_Template/Scripts/VehiclePlacement.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

using engine::Debug;

engine::Ref<GamePlayManager> GamePlayManager::instance;

GamePlayManager* GamePlayManager::Instance() {
    if (!instance) instance = engine::Object::FindObjectOfType<GamePlayManager>();
    return instance.get();
}

void GamePlayManager::Awake() {
    instance = this;
    if (engine::GameObject* root = environment.get()) root->SetActive(true);
    Debug::Log(
        "<color=red>WARRING: Be Sure That All Vehicles and Levels and Ui Panels Disbale Before "
        "Play and Build. </color>");
}

void GamePlayManager::Start() {
    Instance();
    adHandler = engine::Object::FindObjectOfType<AdsManager>();
    dataManager = DataManager::Instance();
    for (size_t i = 0; i < gamePanels.size(); ++i) {
        HidePanel(gamePanels[i].get());
        if (i < modelevels.size())
            if (engine::GameObject* root = modelevels[i].get()) root->SetActive(false);
    }
    // Must follow the loop, which hides every panel, the HUD included.
    ShowPanel(Panel(kHudPanel));
    levelState_ = ::GameState::Playing;
    if (DataManager* profile = Profile()) {
        const int mode = profile->SelectedMode();
        if (mode >= 0 && mode < static_cast<int>(modelevels.size()) &&
            modelevels[static_cast<size_t>(mode)])
            modelevels[static_cast<size_t>(mode)]->SetActive(true);
        else
            Debug::LogError("GamePlayManager: no level root for mode " + std::to_string(mode));
    }
    if (AdTestPasses()) {
        adHandler->LoadAd_BannerLeft();
        adHandler->LoadAd_BannerRight();
        adHandler->HidAd_BannerMediumView();
        adHandler->LoadInterstitialAd();
    }
    SendLevelEvent("Started");
}

// Checks adHandler first, so callers may use it without a check of their own once this returns
// true.
bool GamePlayManager::AdTestPasses() const {
    return adHandler && AdPurchaseStatus::isAdsAvailable() &&
           engine::Application::internetReachability() != engine::NetworkReachability::NotReachable;
}

DataManager* GamePlayManager::Profile() const {
    DataManager* profile = dataManager.get();
    if (!profile) Debug::LogError("GamePlayManager: no DataManager");
    return profile;
}

engine::Canvas* GamePlayManager::Panel(int slot) const {
    if (slot < 0 || slot >= static_cast<int>(gamePanels.size()) ||
        !gamePanels[static_cast<size_t>(slot)]) {
        Debug::LogError("GamePlayManager: no panel in slot " + std::to_string(slot));
        return nullptr;
    }
    return gamePanels[static_cast<size_t>(slot)].get();
}

engine::Canvas* GamePlayManager::LoadingPanel() const {
    // The loading panel is found by position, so a panel appended to gamePanels would take its
    // place. An empty list gives slot -1, which Panel reports and turns into null.
    return Panel(static_cast<int>(gamePanels.size()) - 1);
}

void GamePlayManager::ShowPanel(engine::Canvas* panel) {
    if (!panel) return;
    panel->gameObject()->SetActive(true);
    panel->SetEnabled(true);
}

void GamePlayManager::HidePanel(engine::Canvas* panel) {
    if (!panel) return;
    panel->gameObject()->SetActive(false);
    panel->SetEnabled(false);
}

void GamePlayManager::MuteSound() const {
    if (GamePlaySoundManager* sound = GamePlaySoundManager::Instance())
        sound->SoundOff();
    else
        Debug::LogError("GamePlayManager: no GamePlaySoundManager; the sound stays on");
}

void GamePlayManager::SendLevelEvent(const char* word) const {
    DataManager* profile = Profile();
    if (!profile) return;
    static constexpr const char* kModeSuffixes[] = {"_Mode_1_", "_Mode_2_", "_Mode_3_", "_Mode_4_"};
    const int mode = profile->SelectedMode();
    // Keeps the index inside the four suffixes; a mode outside 0 to 3 sends no event.
    if (mode < 0 || mode >= 4) return;
    // Level 3 of mode 0 gives L3_Mode_1_Started, as the suffixes count modes from 1.
    AdsManager::Log_Analytics_Event("L" + std::to_string(profile->SelectedLevel()) +
                                    kModeSuffixes[mode] + word);
}

void GamePlayManager::AnalyticsLog(const std::string& log) {
    AdsManager::Log_Analytics_Event(log);
}

void GamePlayManager::GamePause() {
    // Only the change from Playing records the countdown. A second pause would find the timer
    // already stopped, store false and leave it stopped after the resume.
    if (levelState_ == ::GameState::Playing) {
        levelState_ = ::GameState::Paused;
        CountDownTimer* timer = CountDownTimer::Instance();
        // Remembers whether the pause stopped the timer, so that a resume does not start one that
        // was not running.
        countdownHeldByPause_ = timer && timer->timerIsRunning;
        if (countdownHeldByPause_) timer->timerIsRunning = false;
    }
    if (AdTestPasses()) {
        adHandler->ShowAd_BannerMediumView();
        // PauseGame is handed over as the step to follow the ad; when the ad test fails it runs at
        // once instead.
        adHandler->ShowInt(AdsManager::FuncAfterInterstitial(this, &GamePlayManager::PauseGame),
                           false);
    } else {
        PauseGame();
    }
}

void GamePlayManager::PauseGame() {
    HidePanel(Panel(kHudPanel));
    ShowPanel(Panel(kPausePanel));
    MuteSound();
}

void GamePlayManager::GameResume() {
    if (adHandler) {
        adHandler->HidAd_BannerMediumView();
        adHandler->LoadInterstitialAd();
    }
    HidePanel(Panel(kPausePanel));
    ShowPanel(Panel(kHudPanel));
    if (GamePlaySoundManager* sound = GamePlaySoundManager::Instance()) sound->SoundOnOff();
    // A resume that follows no pause still swaps the panels but leaves the state and the countdown
    // alone.
    if (levelState_ == ::GameState::Paused) {
        levelState_ = ::GameState::Playing;
        if (countdownHeldByPause_)
            if (CountDownTimer* timer = CountDownTimer::Instance()) timer->timerIsRunning = true;
        countdownHeldByPause_ = false;
    }
}

void GamePlayManager::ResetPosition() {
    LevelController* starter = LevelController::Instance();
    engine::GameObject* bus = starter ? starter->currentVehicle.get() : nullptr;
    const engine::Transform* start = playerPositionToReset.get();
    // Both are checked before the bus is moved, so a missing start point leaves it where it is.
    if (!bus || !start) {
        Debug::LogError("GamePlayManager: no bus or no start point to reset to");
        return;
    }
    PlaceVehicleAt(*bus, *start);
}

void GamePlayManager::RestartClick() {
    // The panel goes up first and covers the wait of kLoadDelay seconds before the load.
    ShowPanel(LoadingPanel());
    StartRoutine(LoadGamePlay());
}

void GamePlayManager::HomeClick() {
    ShowPanel(LoadingPanel());
    StartRoutine(LoadHomeScene());
}

// Runs as a coroutine, so the click handler returns without waiting and the scene changes after
// the delay.
engine::Routine GamePlayManager::LoadGamePlay() {
    co_await engine::WaitForSeconds(kLoadDelay);
    engine::SceneManager::LoadScene(static_cast<int>(ScenesInGame::Gameplay));
}

engine::Routine GamePlayManager::LoadHomeScene() {
    co_await engine::WaitForSeconds(kLoadDelay);
    // The enum values are build indices, so this loads scene 1.
    engine::SceneManager::LoadScene(static_cast<int>(ScenesInGame::Menus));
}
