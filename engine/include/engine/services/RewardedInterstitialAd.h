#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/FullScreenAd.h"

namespace engine {

class RewardedInterstitialAd : public FullScreenAd {
  public:
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;

    /// `callback` runs once on the main thread with the ad, an error, both or neither, as the
    /// behaviour script says.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    /// As RewardedAd::Show.
    void Show(std::function<void(Reward)> userRewardEarned) {
        ShowWithReward("RewardedInterstitialAd::Show", std::move(userRewardEarned));
    }

  private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine
