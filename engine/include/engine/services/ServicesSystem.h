#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/services/AdTypes.h"
#include "engine/services/ServiceScript.h"

namespace engine {

class BannerView;

/// The full-screen content on screen, for a host to draw as an overlay with a close button.
struct FullScreenPresentation {
    std::string format;  ///< "interstitial", "rewarded", "rewardedInterstitial", "appOpen",
                         ///< "fallback" or "consent"
    std::string unit;    ///< ad-unit id or placement
};

/// A banner on screen, for a host to draw as a labelled strip.
struct BannerPresentation {
    std::string adUnitId;
    AdSize size;
    AdPosition position;
};

/// The simulated services of one world: their script, their clock and the queue of answers.
/// Answers fall due in seconds of the host's real time and are posted to the main-thread
/// queue during Input, so every callback runs on the main thread at a frame's dispatch
/// point, never inside the call that asked for it.
class ServicesSystem : public WorldSystem {
  public:
    explicit ServicesSystem(World& world);
    ~ServicesSystem() override;

    /// The current world's services for an SDK call named `what`; null, with an error line,
    /// off the main thread or without a world.
    static ServicesSystem* ForCall(std::string_view what);

    const ServiceScript& script() const { return script_; }
    /// Replaces the script and restarts every scripted sequence at its first entry.
    void SetScript(ServiceScript script);

    // --- host ---
    /// Null while nothing is on screen.
    const FullScreenPresentation* fullScreenContent() const;
    /// The close button: the content closes now, before its scripted duration (a rewarded ad
    /// closed early grants nothing). False when nothing is on screen.
    bool CloseFullScreenContent();
    std::vector<BannerPresentation> VisibleBanners() const;
    /// Fills `out` with the banners on screen, reusing its entries (for the per-frame draw).
    void VisibleBanners(std::vector<BannerPresentation>& out) const;

    // --- used by the services' own classes ---
    World& world() { return world_; }
    double now() const;  ///< s of the host's real time
    /// `call` runs at the dispatch point of the first frame `delay` seconds from now.
    void Schedule(float delay, std::function<void()> call);
    void Input() override;

    /// The entry of a scripted sequence that `key` has reached (clamped to the last).
    std::size_t SequencePosition(const std::string& key, std::size_t length) const;
    void AdvanceSequence(const std::string& key);
    /// SequencePosition, then AdvanceSequence.
    std::size_t TakeFromSequence(const std::string& key, std::size_t length);

    /// Full-screen content shows one at a time. Reserve answers 0 while another holds the
    /// screen; `closeNow` is what the host's close button runs once the content has opened.
    std::uint64_t ReserveFullScreen(FullScreenPresentation what, std::function<void()> closeNow);
    bool HoldsFullScreen(std::uint64_t token) const;
    /// The content is on screen; `pausesApplication` sends OnApplicationPause(true).
    void OpenFullScreen(std::uint64_t token, bool pausesApplication);
    /// Frees the screen; content that paused the application sends OnApplicationPause(false).
    void ReleaseFullScreen(std::uint64_t token);

    void RegisterBanner(const std::shared_ptr<BannerView>& banner);

  private:
    struct Screen {
        std::uint64_t token = 0;
        FullScreenPresentation what;
        std::function<void()> closeNow;
        bool open = false;
        bool paused = false;
    };

    World& world_;
    ServiceScript script_;
    std::multimap<double, std::function<void()>> due_;  ///< by due time, then by scheduling
    std::map<std::string, std::size_t, std::less<>> sequences_;
    Screen screen_;
    std::uint64_t nextToken_ = 1;
    std::vector<std::weak_ptr<BannerView>> banners_;
    std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace engine
