#pragma once
#include <string>

#include "AdsData/AdsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

/// The menus' one message popup. It shows every result and refusal of the menus, carries the
/// watch-video button of the offers paid with rewarded videos and remembers in `rewardItem`
/// which reward the next granted video pays.
class MessageTyping : public engine::Behaviour {
  public:
    static constexpr const char* kUnlockAllLevels = "UnlockAllLvls";
    static constexpr const char* kUnlockAllCars = "UnlockAllCars";
    static constexpr const char* kRemoveAds = "RemoveAds";
    static constexpr const char* kGiveCoins = "giveCoins";
    static constexpr const char* kStorePack = "storePack";
    static constexpr const char* kSorry =
        "Sorry! SomeThing Wrong or Internet Problem. \n Try Later";

    static engine::Ref<MessageTyping> Instance;

    engine::Ref<engine::Canvas> panel;
    engine::Ref<engine::TextBase> TypingText;
    engine::Ref<engine::GameObject> watchAdBtn;  ///< its click calls ShowRewardedAds
    engine::Ref<AdsManager> adHandler;           ///< found on the first message; may stay empty
    std::string rewardItem;                      ///< the pending reward key; empty for none

    void Awake() override;

    void StartWriting(const std::string& msg);
    void Close();
    void clear();
    void ShowRewardedAds();

  private:
    void GiveCoinsReward();
    /// The grant step of the pending key, bound to its owner as it is now; empty when the key
    /// names no reward or its owner is missing.
    AdsManager::RewardAfterAd GrantStep();
};
