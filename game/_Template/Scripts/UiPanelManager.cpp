/*
 * Moves the menus between numbered panels and hosts the actions bound to them: mode choice, coins,
 * the ad-removal offer, settings and exit. currentPanel and previousPanel hold the navigation
 * state, and OpenUiNextPanel and OpenUiPreviousPanel are the methods here that change them.
 * Opening the last panel starts the delayed load of the gameplay scene. Steps that may show an
 * interstitial pass the rest of their work as a callback, or run it directly when ads cannot be
 * shown. Coin changes reach the counter through the profile's delegate, joined in Start and left
 * in OnDisable.
 */
#include "_Template/Scripts/UiPanelManager.h"

#include <cctype>

#include "AdsData/AdPurchaseStatus.h"
#include "Scripts/Menu/RewardTimer.h"
#include "Scripts/ScenesInGame.h"
#include "_Template/Scripts/MenuPanels.h"
#include "_Template/Scripts/MessageTyping.h"
#include "_Template/Scripts/VehicleSelection.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

using engine::Debug;

engine::Ref<UiPanelManager> UiPanelManager::Instance;

namespace {
// Fetches the popup and logs its absence, so callers only need to return on null.
MessageTyping* Popup() {
    MessageTyping* popup = MessageTyping::Instance.get();
    if (!popup) Debug::LogError("UiPanelManager: no MessageTyping in the scene");
    return popup;
}

/// Query-value form of `text`: unreserved characters stay, every other byte is %XX.
std::string QueryValue(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are read as unsigned because isalnum is undefined for negative values and the shift
    // below needs a table index from 0 to 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // The high half of the byte comes first: a slash is 0x2F, so c >> 4 gives 2, c & 15
            // gives 15 and the output is %2F.
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}
}  // namespace

void UiPanelManager::Awake() {
    Instance = this;
    adshandler = FindObjectOfType<AdsManager>();
    // All panels start hidden, whatever state the scene was authored in; empty entries are
    // accepted by HidePanel.
    for (const auto& panel : uiPanels) HidePanel(panel.get());
}

void UiPanelManager::Start() {
    if (!Instance) Instance = FindObjectOfType<UiPanelManager>();
    dataManager = DataManager::Instance();
    DataManager* profile = dataManager.get();
    if (!profile) {
        Debug::LogError("UiPanelManager: no DataManager; the coin counter stays as authored");
    } else {
        // The counter is written once by hand, since the delegate added next serves later changes.
        UpdateCoinText();
        profile->coinUpdateDelegate.Add(this, &UiPanelManager::UpdateCoinText);
    }
    if (AdsManager* ads = adshandler.get()) {
        ads->LoadAd_BannerLeft();
        ads->LoadAd_BannerRight();
        ads->HidAd_BannerMediumView();
    }
}

// Uses the profile stored in Start, and does nothing if none was found there.
void UiPanelManager::OnDisable() {
    if (DataManager* profile = dataManager.get())
        profile->coinUpdateDelegate.Remove(this, &UiPanelManager::UpdateCoinText);
}

// Null stands both for a number outside the table and for an empty entry; ShowPanel and HidePanel
// accept it.
engine::Canvas* UiPanelManager::Panel(int n) const {
    if (n < 0 || n >= static_cast<int>(uiPanels.size())) {
        Debug::LogError("UiPanelManager: there is no panel " + std::to_string(n));
        return nullptr;
    }
    return uiPanels[n].get();
}

void UiPanelManager::OpenUiNextPanel(int n) {
    // Checked before anything is hidden, so a wrong number leaves the present panel on screen.
    if (n < 0 || n >= static_cast<int>(uiPanels.size())) {
        Debug::LogError("UiPanelManager: there is no panel " + std::to_string(n) +
                        " to open; the menus stay on panel " + std::to_string(currentPanel));
        return;
    }
    // The current number may itself lie outside the table, in which case there is nothing to hide.
    if (currentPanel >= 0 && currentPanel < static_cast<int>(uiPanels.size()))
        HidePanel(uiPanels[currentPanel].get());
    ShowPanel(uiPanels[n].get());
    // The old panel must be saved before currentPanel is overwritten, otherwise the way back would
    // lead to the panel just opened.
    previousPanel = currentPanel;
    currentPanel = n;
    AdsManager* ads = adshandler.get();
    if (ads) ads->LoadInterstitialAd();
    if (n == LastPanel()) {
        if (ads) ads->ShowAd_BannerMediumView();
        // The load is delayed so that the loading panel and its banner stay visible for
        // kLoadingDelay first.
        Invoke(&UiPanelManager::LoadGamePlayScene, kLoadingDelay);
    }
}

// Coming back from panel 4 to 3 leaves currentPanel at 3 and previousPanel at 2, so repeated calls
// walk down the numbers. From 0 the history stays at 0.
void UiPanelManager::OpenUiPreviousPanel() {
    const int back = previousPanel;
    if (back < 0 || back >= static_cast<int>(uiPanels.size())) {
        Debug::LogError("UiPanelManager: there is no panel " + std::to_string(back) +
                        " to go back to");
        return;
    }
    if (currentPanel >= 0 && currentPanel < static_cast<int>(uiPanels.size()))
        HidePanel(uiPanels[currentPanel].get());
    ShowPanel(uiPanels[back].get());
    currentPanel = back;
    // The road's panels are numbered in order; the history ends at the exit panel.
    previousPanel = back > 0 ? back - 1 : 0;
    if (AdsManager* ads = adshandler.get()) ads->LoadInterstitialAd();
}

// Exactly one branch goes back: the callback handed to the interstitial, or the direct call.
// Adding a second call after the branches would step back twice.
void UiPanelManager::BackFunctionWithAd() {
    if (AdsMayBeShown(adshandler.get()))
        adshandler->ShowInt(
            AdsManager::FuncAfterInterstitial(this, &UiPanelManager::OpenUiPreviousPanel), false);
    else
        OpenUiPreviousPanel();
}

void UiPanelManager::ShowModeHighlight() {
    DataManager* profile = DataManager::Instance();
    // The empty table is ruled out here, so CheckedIndex cannot return -1 below. A stored mode
    // outside the table highlights entry 0.
    if (!profile || modeSelectedEffect.empty()) return;
    const int mode =
        CheckedIndex(profile->SelectedMode(), static_cast<int>(modeSelectedEffect.size()),
                     "UiPanelManager.modeSelectedEffect");
    if (engine::Image* effect = modeSelectedEffect[mode].get())
        effect->gameObject()->SetActive(true);
}

void UiPanelManager::ModeSelection() {
    OpenUiNextPanel(2);
    ShowModeHighlight();
    if (AdsManager* ads = adshandler.get()) ads->LoadInterstitialAd();
}

void UiPanelManager::SelectMode(int modeIndex) {
    // Stored first because ShowModeHighlight reads the mode back from the profile rather than
    // taking it as an argument.
    if (DataManager* profile = DataManager::Instance()) profile->SetSelectedMode(modeIndex);
    // Every highlight is cleared before the new one is shown, so the previous mode's effect does
    // not stay lit.
    for (const auto& effect : modeSelectedEffect)
        if (effect) effect->gameObject()->SetActive(false);
    ShowModeHighlight();
    if (AdsMayBeShown(adshandler.get()))
        adshandler->ShowInt(
            AdsManager::FuncAfterInterstitial(this, &UiPanelManager::AfterModeSelection), false);
    else
        AfterModeSelection();
    // Sent on both paths; mode 1 is logged as "1_Mode_Selected".
    AdsManager::Log_Analytics_Event(std::to_string(modeIndex) + "_Mode_Selected");
}

void UiPanelManager::AfterModeSelection() {
    // The garage is looked up only when its reference is empty, and the result is stored for the
    // other users of Instance.
    if (!VehicleSelection::Instance)
        VehicleSelection::Instance = FindObjectOfType<VehicleSelection>(true);
    VehicleSelection* garage = VehicleSelection::Instance.get();
    if (!garage) {
        Debug::LogError("UiPanelManager: no VehicleSelection; the garage cannot open");
        return;
    }
    garage->OpenGarege();
}

void UiPanelManager::UpdateCoinText() {
    DataManager* profile = dataManager.get();
    if (profile && coinsUiText) coinsUiText->SetText(std::to_string(profile->Coins()));
}

void UiPanelManager::AddCoins(int n) {
    DataManager* profile = DataManager::Instance();
    if (!profile) return;
    profile->SetCoins(profile->Coins() + n);
    // The counter is written directly as well, so it is right even when this object is not
    // subscribed to the coin delegate.
    if (coinsUiText) coinsUiText->SetText(std::to_string(profile->Coins()));
}

void UiPanelManager::RemoveCoins(int n) {
    // A removal is an addition of the negative amount: removing 30 from 100 stores 70.
    AddCoins(-n);
}

void UiPanelManager::ShowAdToRemoveAds() {
    MessageTyping* popup = Popup();
    if (!popup) return;
    // Once ads are gone the offer ends here, before a reward key or the watch button is set.
    if (!AdPurchaseStatus::isAdsAvailable()) {
        popup->StartWriting("Ops! You Have Already Removeed All ADs.");
        return;
    }
    const DataManager* profile = DataManager::Instance();
    const int watched = profile ? profile->AdsCountForRemoveAds() : 0;
    // Set before StartWriting, which would otherwise hide the watch button shown on the next line.
    popup->rewardItem = MessageTyping::kRemoveAds;
    if (popup->watchAdBtn) popup->watchAdBtn->SetActive(true);
    popup->StartWriting("Watch " + std::to_string(noOfAdsToRemoveAds - watched) +
                        " Video ADs To Remove ADs.");
}

// Counts one granted video. With five required and three stored, this call saves 4 and announces 1
// remaining; the next saves 5 and removes the ads.
void UiPanelManager::AfterRemoveAdsRewarded_Ad() {
    DataManager* profile = DataManager::Instance();
    MessageTyping* popup = Popup();
    if (!profile || !popup) return;
    const int watched = profile->AdsCountForRemoveAds() + 1;
    profile->SetAdsCountForRemoveAds(watched);
    if (watched >= noOfAdsToRemoveAds) {
        AdPurchaseStatus::SetAdsStatus(1);
        popup->StartWriting("Congratulations! You Have Removed All ADs.");
        return;
    }
    popup->rewardItem = MessageTyping::kRemoveAds;
    if (popup->watchAdBtn) popup->watchAdBtn->SetActive(true);
    popup->StartWriting("Remaining " + std::to_string(noOfAdsToRemoveAds - watched) +
                        " Video ADs To Remove ADs.");
}

void UiPanelManager::ShowRewardForCoins() {
    MessageTyping* popup = Popup();
    if (!popup) return;
    if (adshandler && NetworkReachable()) {
        popup->rewardItem = MessageTyping::kGiveCoins;
        if (popup->watchAdBtn) popup->watchAdBtn->SetActive(true);
        popup->StartWriting("Watch Video To Get 100 Coins. THANKS!");
    } else {
        // Clearing the key drops any earlier offer and makes StartWriting hide the watch button
        // along with this refusal.
        popup->rewardItem.clear();
        popup->StartWriting(MessageTyping::kSorry);
    }
}

void UiPanelManager::OpenExitPanel() {
    if (adshandler && NetworkReachable()) adshandler->ShowAd_BannerMediumView();
    // Panel 0 is opened like any other, so the panel left behind becomes previousPanel and NoExit
    // can return to it.
    OpenUiNextPanel(0);
}

void UiPanelManager::ExitGame() {
    engine::Application::Quit();
}

void UiPanelManager::NoExit() {
    OpenUiPreviousPanel();
    // The banner belongs to the exit question, so it goes once the earlier panel is back.
    if (AdsManager* ads = adshandler.get()) ads->HidAd_BannerMediumView();
}

// The settings lie over the current panel: neither currentPanel nor previousPanel changes, so
// closing them needs no navigation.
void UiPanelManager::OpenSettingPanel() {
    ShowPanel(Panel(kSettingsPanel));
    if (AdsManager* ads = adshandler.get()) ads->ShowAd_BannerMediumView();
}

void UiPanelManager::CloseSettingPanel() {
    HidePanel(Panel(kSettingsPanel));
    if (AdsManager* ads = adshandler.get()) ads->HidAd_BannerMediumView();
}

void UiPanelManager::OpenRewardCalendarPanel() {
    RewardTimer* reward = RewardTimer::Instance.get();
    // Only the enabled flag is switched, unlike ShowPanel, which also activates the object.
    if (reward && reward->rewardPanel) reward->rewardPanel->SetEnabled(true);
}

void UiPanelManager::CloseRewardCalendarPanel() {
    RewardTimer* reward = RewardTimer::Instance.get();
    if (reward && reward->rewardPanel) reward->rewardPanel->SetEnabled(false);
}

void UiPanelManager::MoreGames() {
    engine::Application::OpenURL(moreGamesLink);
}

void UiPanelManager::RateUs() {
    // The application identifier is escaped and appended to the end, so storePageAddress has to
    // stop where the query value begins.
    engine::Application::OpenURL(storePageAddress + QueryValue(engine::Application::identifier()));
}

// Runs from the delayed call made when the last panel opens, and takes the banner down before the
// scene changes.
void UiPanelManager::LoadGamePlayScene() {
    if (AdsManager* ads = adshandler.get()) ads->HidAd_BannerMediumView();
    engine::SceneManager::LoadScene(static_cast<int>(ScenesInGame::Gameplay));
}

void UiPanelManager::AnalyticsLog(const std::string& log) {
    AdsManager::Log_Analytics_Event(log);
}
