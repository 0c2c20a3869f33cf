/*
 * Sells coin packs for rewarded videos. ClaimPack records the chosen pack and leaves its key in
 * the popup; each granted video then calls GiveRewardAfterCompleteAds, which counts it and pays or
 * asks for another.
 */
#include "_Template/Scripts/StoreHandler.h"

#include "_Template/Scripts/MenuPanels.h"
#include "_Template/Scripts/MessageTyping.h"
#include "engine/core/Debug.h"

engine::Ref<StoreHandler> StoreHandler::Instance;

void StoreHandler::Awake() {
    Instance = this;
    dataManager = DataManager::Instance();
}

void StoreHandler::ClaimPack(int index) {
    const int pack = CheckedIndex(index, static_cast<int>(packs.size()), "StoreHandler.packs");
    MessageTyping* popup = MessageTyping::Instance.get();
    if (pack < 0 || !popup) {
        if (!popup) engine::Debug::LogError("StoreHandler: no MessageTyping in the scene");
        return;
    }
    // The reward callback takes no argument, so the choice has to be remembered here. An index
    // outside the table has already become 0.
    packIndex = pack;
    popup->rewardItem = MessageTyping::kStorePack;
    if (!useRewardedVideo) return;
    const DataManager* profile = DataManager::Instance();
    // Without a profile the message shows the pack's full number of videos.
    const int watched = profile ? profile->NoOfAdsSelectedStorPack() : 0;
    if (popup->watchAdBtn) popup->watchAdBtn->SetActive(true);
    popup->StartWriting("Watch " + std::to_string(packs[pack].noOfAdsToSeeForReward - watched) +
                        " Videos To Get This Pack.");
}

void StoreHandler::GiveRewardAfterCompleteAds() {
    DataManager* profile = DataManager::Instance();
    MessageTyping* popup = MessageTyping::Instance.get();
    // Checked again because packIndex is a public field and the pack table belongs to the scene.
    const int pack = CheckedIndex(packIndex, static_cast<int>(packs.size()), "StoreHandler.packs");
    if (!profile || !popup || pack < 0) return;
    packIndex = pack;
    const StorePack& chosen = packs[pack];
    const int watched = profile->NoOfAdsSelectedStorPack() + 1;
    profile->SetNoOfAdsSelectedStorPack(watched);
    // For a pack of two videos starting from zero, the first call stores 1 and announces 1
    // remaining; the second reaches 2, pays the coins and puts the count back to 0.
    if (watched >= chosen.noOfAdsToSeeForReward) {
        profile->SetCoins(profile->Coins() + chosen.rewardAmount);
        popup->StartWriting("Congratulations! You Have Got Selcted Pack Reward.");
        profile->SetNoOfAdsSelectedStorPack(0);
        return;
    }
    popup->rewardItem = MessageTyping::kStorePack;
    if (!useRewardedVideo) return;
    if (popup->watchAdBtn) popup->watchAdBtn->SetActive(true);
    popup->StartWriting("Remaining " + std::to_string(chosen.noOfAdsToSeeForReward - watched) +
                        " Videos To Get This Pack.");
}
