#pragma once
#include <string>
#include <vector>

#include "AdsData/AdsManager.h"
#include "_Template/Scripts/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

/// The menus' navigator: one numbered canvas shown at a time with a one-step back history, the
/// coin counter, mode selection, the remove-ads and free-coins offers, the overlays and the
/// hand-over to the gameplay scene. Panels: 0 exit confirmation, 1 main, 2 mode selection,
/// 3 garage, 4 level selection, 5 settings overlay, the last one loading.
class UiPanelManager : public engine::Behaviour {
  public:
    static engine::Ref<UiPanelManager> Instance;

    std::vector<engine::Ref<engine::Canvas>> uiPanels;
    std::vector<engine::Ref<engine::Image>> modeSelectedEffect;  ///< by mode number
    engine::Ref<engine::TextBase> coinsUiText;
    engine::Ref<engine::GameObject> unlockAllLvlsBtn;
    engine::Ref<engine::GameObject> unlockAllVehiclesBtn;
    int noOfAdsToRemoveAds = 0;
    int currentPanel = 1;
    int previousPanel = 0;
    engine::Ref<AdsManager> adshandler;  ///< may stay empty
    engine::Ref<DataManager> dataManager;
    std::string moreGamesLink;
    /// The store's details page; the application's identifier is appended as the query value.
    std::string storePageAddress = "https://apps.example.com/store/details?id=";

    static constexpr int kSettingsPanel = 5;
    static constexpr float kLoadingDelay = 2.0f;  ///< s from the loading panel to scene 2

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void OpenUiNextPanel(int n);
    void OpenUiPreviousPanel();
    void BackFunctionWithAd();
    void ModeSelection();
    void SelectMode(int modeIndex);
    void ShowAdToRemoveAds();
    void AfterRemoveAdsRewarded_Ad();
    void ShowRewardForCoins();
    void AddCoins(int n);
    void RemoveCoins(int n);
    void OpenExitPanel();
    void ExitGame();
    void NoExit();
    void OpenSettingPanel();
    void CloseSettingPanel();
    void OpenRewardCalendarPanel();
    void CloseRewardCalendarPanel();
    void MoreGames();
    void RateUs();
    void LoadGamePlayScene();
    void AnalyticsLog(const std::string& log);

    /// The panel `n`, or null (with an error line) when the list has no such panel.
    engine::Canvas* Panel(int n) const;
    int LastPanel() const { return static_cast<int>(uiPanels.size()) - 1; }

  private:
    void AfterModeSelection();
    void UpdateCoinText();
    void ShowModeHighlight();
};
