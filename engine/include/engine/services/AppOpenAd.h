#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/FullScreenAd.h"

namespace engine {

class AppOpenAd : public FullScreenAd {
  public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;

    /// `callback` runs once on the main thread with the ad, an error, both or neither, as the
    /// behaviour script says.
    static void Load(const std::string& adUnitId, const AdRequest& request, LoadCallback callback);
    void Show() { ShowWithReward("AppOpenAd::Show", nullptr); }

  private:
    using FullScreenAd::FullScreenAd;
};

}  // namespace engine
