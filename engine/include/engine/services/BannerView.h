#pragma once
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/services/AdTypes.h"
#include "engine/services/ServiceScript.h"

namespace engine {

class ServicesSystem;

/// A banner of the primary network at a corner or edge of the screen. It is on screen once
/// an ad has loaded, unless hidden: a view hidden before its ad arrives stays hidden. Its
/// impression is recorded the first time a loaded ad is on screen. A scripted click opens the
/// ad's full-screen content, which pauses the application until it closes. Main thread only.
class BannerView : public std::enable_shared_from_this<BannerView> {
  public:
    static std::shared_ptr<BannerView> Create(std::string adUnitId, AdSize size,
                                              AdPosition position);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void SetPosition(AdPosition position);
    /// Ends the view: nothing it had under way arrives any more.
    void Destroy();

    const std::string& adUnitId() const { return adUnitId_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }
    bool loaded() const { return loaded_; }
    bool hidden() const { return hidden_; }
    bool destroyed() const { return destroyed_; }
    /// Loaded, not hidden and not destroyed.
    bool visible() const { return loaded_ && !hidden_ && !destroyed_; }
    ResponseInfo GetResponseInfo() const { return responseInfo_; }

    Event<> onBannerAdLoaded;
    Event<AdError> onBannerAdLoadFailed;
    Event<AdValue> onAdPaid;
    Event<> onAdImpressionRecorded;
    Event<> onAdClicked;
    Event<> onAdFullScreenContentOpened;
    Event<> onAdFullScreenContentClosed;

  private:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    void Answer(ServicesSystem& services, LoadOutcome outcome, const AdError& error);
    void RecordImpressionIfOnScreen(ServicesSystem& services);
    void Click(ServicesSystem& services);

    std::string adUnitId_;
    AdSize size_;
    AdPosition position_;
    ResponseInfo responseInfo_;
    bool loaded_ = false;
    bool hidden_ = false;
    bool destroyed_ = false;
    bool impressionPending_ = false;
    unsigned loadGeneration_ = 0;  ///< a newer LoadAd supersedes the answer of an older one
};

}  // namespace engine
