#pragma once
#include <string>
#include <vector>

#include "_Template/Scripts/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// One coin pack of the store, as the scene authors it.
struct StorePack {
    std::string packName;
    int rewardAmount = 0;           ///< coins
    int noOfAdsToSeeForReward = 1;  ///< rewarded videos per payment
    engine::Ref<engine::TextBase> packNameToDisplay;
};

/// The menus' coin-pack store. Each pack pays its coins after its number of watched rewarded
/// videos and then counts again from zero; the count of pack i is the profile's "pack" + i.
class StoreHandler : public engine::Behaviour {
  public:
    static engine::Ref<StoreHandler> Instance;

    std::vector<StorePack> packs;
    int packIndex = 0;  ///< the pack chosen last
    bool useRewardedVideo = true;
    engine::Ref<DataManager> dataManager;

    void Awake() override;

    void ClaimPack(int index);
    void GiveRewardAfterCompleteAds();
};
