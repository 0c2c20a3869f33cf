/*
 * Shows the menus' messages and turns a click on the watch button into a rewarded video that pays
 * the pending reward. An offer sets rewardItem, shows the button and calls StartWriting; the click
 * reaches ShowRewardedAds, which asks GrantStep for the matching callback and hands it to the ads
 * manager. The key stays pending until Close or another offer replaces it.
 */
#include "_Template/Scripts/MessageTyping.h"

#include "AdsData/AdPurchaseStatus.h"
#include "_Template/Scripts/LevelSelectionManager.h"
#include "_Template/Scripts/MenuPanels.h"
#include "_Template/Scripts/StoreHandler.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "_Template/Scripts/VehicleSelection.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

using engine::Debug;

engine::Ref<MessageTyping> MessageTyping::Instance;

namespace {
// Pairs an owner with its reward method. A missing owner gives an empty callback, which
// ShowRewardedAds takes as a reason to start no video.
template <class Owner>
AdsManager::RewardAfterAd BindTo(Owner* owner, void (Owner::*grant)(), const char* ownerName) {
    if (!owner) {
        Debug::LogError(std::string("MessageTyping: no ") + ownerName +
                        " in the scene; no video is asked for");
        return {};
    }
    return AdsManager::RewardAfterAd(owner, grant);
}

UiPanelManager* Navigator() {
    if (!UiPanelManager::Instance)
        UiPanelManager::Instance = engine::Object::FindObjectOfType<UiPanelManager>();
    return UiPanelManager::Instance.get();
}
}  // namespace

void MessageTyping::Awake() {
    MessageTyping* first = FindObjectOfType<MessageTyping>();
    // When the scene holds several popups, the one found by the search wins over the one that is
    // waking.
    Instance = first ? first : this;
    if (watchAdBtn) watchAdBtn->SetActive(false);
}

void MessageTyping::StartWriting(const std::string& msg) {
    if (!adHandler) adHandler = FindObjectOfType<AdsManager>();
    // Without a pending reward the button would lead nowhere, so it is hidden. With a key set the
    // button is left as the caller put it.
    if (rewardItem.empty() && watchAdBtn) watchAdBtn->SetActive(false);
    clear();
    ShowPanel(panel.get());
    if (TypingText) TypingText->SetText(msg);
    if (AdsManager* ads = adHandler.get()) ads->ShowAd_BannerMediumView();
}

void MessageTyping::Close() {
    HidePanel(panel.get());
    // Dropping the key cancels the offer, so the next plain message appears without the watch
    // button.
    rewardItem.clear();
    clear();
    if (AdsManager* ads = adHandler.get()) ads->HidAd_BannerMediumView();
}

void MessageTyping::clear() {
    if (TypingText) TypingText->SetText(std::string());
}

void MessageTyping::ShowRewardedAds() {
    if (!adHandler) adHandler = FindObjectOfType<AdsManager>();
    if (!adHandler || !AdPurchaseStatus::isAdsAvailable() || !NetworkReachable()) {
        // The pending key is kept, so the same offer can be tried again from this message.
        StartWriting(kSorry);
        return;
    }
    // The callback is settled before the video starts, so the player never watches one that nobody
    // can pay for.
    AdsManager::RewardAfterAd grant = GrantStep();
    if (grant) adHandler->ShowBothRADs(std::move(grant));
}

AdsManager::RewardAfterAd MessageTyping::GrantStep() {
    if (rewardItem == kUnlockAllLevels)
        return BindTo(LevelSelectionManager::Instance.get(),
                      &LevelSelectionManager::UnlockAllLevelsOnAds, "LevelSelectionManager");
    if (rewardItem == kUnlockAllCars)
        return BindTo(VehicleSelection::Instance.get(), &VehicleSelection::UnlockAllVehiclesOnAds,
                      "VehicleSelection");
    if (rewardItem == kRemoveAds)
        return BindTo(Navigator(), &UiPanelManager::AfterRemoveAdsRewarded_Ad, "UiPanelManager");
    if (rewardItem == kGiveCoins) {
        // Called for its side effect: it fills UiPanelManager::Instance, which GiveCoinsReward
        // reads when the video has been granted.
        Navigator();
        return AdsManager::RewardAfterAd(this, &MessageTyping::GiveCoinsReward);
    }
    if (rewardItem == kStorePack)
        return BindTo(StoreHandler::Instance.get(), &StoreHandler::GiveRewardAfterCompleteAds,
                      "StoreHandler");
    return {};
}

void MessageTyping::GiveCoinsReward() {
    UiPanelManager* navigator = UiPanelManager::Instance.get();
    if (!navigator) {
        Debug::LogError("MessageTyping: no UiPanelManager; the 100 coins are not paid");
        return;
    }
    navigator->AddCoins(100);
    // Hidden explicitly because the coin key is still pending here, so StartWriting would leave
    // the button visible.
    if (watchAdBtn) watchAdBtn->SetActive(false);
    StartWriting("Congratulations! You Have Got 100 Coins.");
}
