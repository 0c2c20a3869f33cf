#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdTypes.h"

namespace engine {

class ServicesSystem;

/// What the interstitial, rewarded, rewarded interstitial and app-open ads share. An ad is
/// shown once. While it is on screen the application is paused: OnApplicationPause(true)
/// reaches the behaviours as it opens and OnApplicationPause(false) as it closes, just before
/// the closed event. Events stop after Destroy. Main thread only.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
  public:
    virtual ~FullScreenAd() = default;

    /// Loaded, not shown yet and not destroyed.
    bool CanShowAd() const { return !shown_ && !destroyed_; }
    void Destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }
    AdFormat format() const { return format_; }
    const std::string& adUnitId() const { return adUnitId_; }
    ResponseInfo GetResponseInfo() const { return responseInfo_; }

    Event<AdValue> onAdPaid;
    Event<> onAdImpressionRecorded;
    Event<> onAdClicked;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;
    Event<AdError> onAdFullScreenContentFailed;

  protected:
    using Made = std::function<std::shared_ptr<FullScreenAd>(AdFormat, std::string, ResponseInfo)>;
    using Delivered = std::function<void(std::shared_ptr<FullScreenAd>, std::optional<AdError>)>;

    FullScreenAd(AdFormat format, std::string adUnitId, ResponseInfo info)
        : format_(format), adUnitId_(std::move(adUnitId)), responseInfo_(std::move(info)) {}

    /// The load of every format: the script's fill decides which of ad and error arrive.
    static void LoadFormat(AdFormat format, const char* what, const std::string& adUnitId,
                           Made make, Delivered deliver);
    /// `rewardEarned` is empty for the formats without a reward.
    void ShowWithReward(const char* what, std::function<void(Reward)> rewardEarned);

  private:
    void Open(ServicesSystem& services, std::uint64_t token);
    void Close(ServicesSystem& services, std::uint64_t token, bool watchedToEnd);
    void GrantReward(const Reward& reward);

    AdFormat format_;
    std::string adUnitId_;
    ResponseInfo responseInfo_;
    bool shown_ = false;
    bool destroyed_ = false;
    std::uint64_t screenToken_ = 0;
    std::function<void(Reward)> rewardEarned_;
};

}  // namespace engine
