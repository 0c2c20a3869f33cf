#pragma once
#include <vector>

#include "_Template/Scripts/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ListManager;
class UiPanelManager;

/// The menus' level selection panel (panel 4): opens it, leads on to the loading panel once the
/// level list or the level grid has stored the chosen level, goes back to the garage and offers
/// every level of the selected mode for rewarded videos. Holds each mode's level count.
class LevelSelectionManager : public engine::Behaviour {
  public:
    static engine::Ref<LevelSelectionManager> Instance;

    engine::Ref<engine::GameObject> parentLevels;
    engine::Ref<engine::GameObject> unlockLvlsPanel;
    std::vector<int> modeLevels;  ///< levels of each mode, by mode index
    int noOfAdsToUnlockLvls = 0;
    bool useRewardedVideo = true;
    engine::Ref<UiPanelManager> uiPanelManager;
    engine::Ref<DataManager> dataManager;
    engine::Ref<ListManager> listManager;

    void Awake() override;
    void Start() override;

    void OpenLevelSelection();
    void NextPanel();
    void Back();
    void BuyAllLevels();
    void UnlockAllLevelsOnAds();

    /// Levels of the selected mode; 0 when the table has no entry for it (an error line).
    int LevelsOfSelectedMode() const;
    /// Every level of the selected mode is open: the open index has reached the last level.
    bool AllLevelsUnlocked() const;

  private:
    void HideOfferWhenAllUnlocked();
};
