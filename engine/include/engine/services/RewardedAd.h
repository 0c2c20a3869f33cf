#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/FullScreenAd.h"

namespace engine {

class RewardedAd : public FullScreenAd {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, std::optional<AdError>)>;

    /// `callback` runs once on the main thread with the ad, an error, both or neither, as the
    /// behaviour script says.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    /// `userRewardEarned` runs at most once, before or after the close as scripted, and only
    /// when the player watched to the end. It runs even if the ad is destroyed meanwhile:
    /// the reward was earned on screen.
    void Show(std::function<void(Reward)> userRewardEarned) {
        ShowWithReward("RewardedAd::Show", std::move(userRewardEarned));
    }

  private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine
