/*
 * Runs the level selection panel and the offer that opens the selected mode's levels for rewarded
 * videos. Level counts come from modeLevels, while the selected mode, the open index and the
 * watched-video count come from the profile. BuyAllLevels leaves its reward key in the popup, the
 * popup's watch button later starts a video, and the granted video calls UnlockAllLevelsOnAds,
 * which either unlocks or asks for the next one. Panel changes go through UiPanelManager, so Start
 * must have stored that reference before the panel methods can move the menus.
 */
#include "_Template/Scripts/LevelSelectionManager.h"

#include "Scripts/Menu/ListManager.h"
#include "_Template/Scripts/MenuPanels.h"
#include "_Template/Scripts/MessageTyping.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "_Template/Scripts/VehicleSelection.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

using engine::Debug;

engine::Ref<LevelSelectionManager> LevelSelectionManager::Instance;

// The instance is published here, before Start methods run, because the popup binds its unlock
// reward to whatever Instance holds.
void LevelSelectionManager::Awake() {
    if (parentLevels) parentLevels->SetActive(false);
    Instance = this;
}

void LevelSelectionManager::Start() {
    // The scene search is the fallback for when no navigator has published itself yet.
    uiPanelManager = UiPanelManager::Instance ? UiPanelManager::Instance.get()
                                              : FindObjectOfType<UiPanelManager>();
    dataManager = DataManager::Instance();
}

int LevelSelectionManager::LevelsOfSelectedMode() const {
    const DataManager* profile = DataManager::Instance();
    if (!profile) return 0;
    const int mode = profile->SelectedMode();
    // The mode is a stored value, so it is checked before it indexes the table. With two entries,
    // modes 0 and 1 pass and mode 2 logs an error and counts as zero levels.
    if (mode < 0 || mode >= static_cast<int>(modeLevels.size())) {
        Debug::LogError("LevelSelectionManager: no level count for mode " + std::to_string(mode));
        return 0;
    }
    return modeLevels[mode];
}

bool LevelSelectionManager::AllLevelsUnlocked() const {
    const DataManager* profile = DataManager::Instance();
    // The open value is an index, hence the minus one: with 10 levels the test holds from index 9
    // upwards. A missing profile counts as not unlocked.
    return profile && profile->UnlockedLevels() >= LevelsOfSelectedMode() - 1;
}

void LevelSelectionManager::HideOfferWhenAllUnlocked() {
    UiPanelManager* navigator = UiPanelManager::Instance.get();
    if (navigator && navigator->unlockAllLvlsBtn && AllLevelsUnlocked())
        navigator->unlockAllLvlsBtn->SetActive(false);
}

// The shown bus is stored before the panel changes, so the choice is already in place when the
// player picks a level.
void LevelSelectionManager::OpenLevelSelection() {
    if (parentLevels) parentLevels->SetActive(false);
    if (unlockLvlsPanel) unlockLvlsPanel->SetActive(true);
    // The level list is a road forward out of the garage too: it plays the bus on show.
    if (VehicleSelection* garage = VehicleSelection::Instance.get()) garage->StoreShownVehicle();
    HideOfferWhenAllUnlocked();
    if (UiPanelManager* navigator = uiPanelManager.get()) navigator->OpenUiNextPanel(4);
}

// Opening the last panel also schedules the gameplay scene, so the chosen level must be stored
// before this call.
void LevelSelectionManager::NextPanel() {
    if (UiPanelManager* navigator = uiPanelManager.get())
        navigator->OpenUiNextPanel(navigator->LastPanel());
}

void LevelSelectionManager::Back() {
    // The grid has no pool to reset.
    if (ListManager* list = ListManager::Instance.get()) list->Reset();
    // The garage object is switched on before the navigator goes back, since the panel change
    // itself may wait for an interstitial.
    if (VehicleSelection* garage = VehicleSelection::Instance.get(); garage && garage->garage)
        garage->garage->SetActive(true);
    if (UiPanelManager* navigator = uiPanelManager.get()) navigator->BackFunctionWithAd();
}

void LevelSelectionManager::BuyAllLevels() {
    MessageTyping* popup = MessageTyping::Instance.get();
    DataManager* profile = dataManager.get();
    if (!popup || !profile) {
        Debug::LogError("LevelSelectionManager: the offer needs the popup and the profile");
        return;
    }
    // Nothing is left to sell here, so the method ends before a reward key is set and takes the
    // offer button away.
    if (AllLevelsUnlocked()) {
        popup->StartWriting("Ops! You Have Already Unlocked All Levels.");
        HideOfferWhenAllUnlocked();
        return;
    }
    // The key is set before StartWriting, which hides the watch button whenever the key is empty.
    // With videos switched off the key is still stored, but no message appears.
    popup->rewardItem = MessageTyping::kUnlockAllLevels;
    if (!useRewardedVideo) return;
    if (popup->watchAdBtn) popup->watchAdBtn->SetActive(true);
    popup->StartWriting("Watch " +
                        std::to_string(noOfAdsToUnlockLvls - profile->AdsCountForUnlockLevels()) +
                        " Videos To Unlock All Levels.");
}

// Runs once per granted video. With three videos required and one already counted, this call
// stores 2 and announces 1 remaining; the next stores 3 and unlocks.
void LevelSelectionManager::UnlockAllLevelsOnAds() {
    MessageTyping* popup = MessageTyping::Instance.get();
    DataManager* profile = dataManager.get();
    if (!popup || !profile) return;
    const int watched = profile->AdsCountForUnlockLevels() + 1;
    // The count is saved before the threshold test, so progress towards the offer is kept in the
    // profile between videos.
    profile->SetAdsCountForUnlockLevels(watched);
    if (watched >= noOfAdsToUnlockLvls) {
        listManager = ListManager::Instance.get();
        profile->SetUnlockedLevels(LevelsOfSelectedMode());
        // The list is optional: a menu without one still gets the unlock and the message.
        if (ListManager* list = listManager.get()) list->ReorderItemsByPos(0.01f);
        popup->StartWriting("Congratulations! You Have Unlocked All Levels.");
        UiPanelManager* navigator = UiPanelManager::Instance.get();
        if (navigator && navigator->unlockAllLvlsBtn) navigator->unlockAllLvlsBtn->SetActive(false);
        return;
    }
    popup->rewardItem = MessageTyping::kUnlockAllLevels;
    if (!useRewardedVideo) return;
    if (popup->watchAdBtn) popup->watchAdBtn->SetActive(true);
    popup->StartWriting("Remaining  " + std::to_string(noOfAdsToUnlockLvls - watched) +
                        " Videos To Unlock All Levels.");
}
