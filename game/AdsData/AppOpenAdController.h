#pragma once
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AppOpenAd;
}

class AdsManager;

/// Shows an app-open ad when the player comes back to the game, if one is loaded and younger
/// than four hours. The game's own full-screen ads also pause and resume the application;
/// `AdShowing`, set when the game shows one, lets the resume that follows it pass.
class AppOpenAdController : public engine::Behaviour {
  public:
    static constexpr double kValidityHours = 4.0;  ///< h a loaded ad may be shown

    std::string _adUnitId;  ///< handed over by the ads service from its identifiers record
    std::shared_ptr<engine::AppOpenAd> appOpenAd;
    engine::DateTime _expireTime;  ///< local time; the earliest date while nothing is loaded
    engine::Ref<AdsManager> handler;
    /// The live controller; the ads service reaches it through this.
    static engine::Ref<AppOpenAdController> Instance;
    bool AdShowing = false;

    /// Held, showable and before its expiry.
    bool IsAdAvailable() const;

    void Awake() override;
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void RegisterEventHandlers(const std::shared_ptr<engine::AppOpenAd>& ad);
    void OnApplicationPause(bool pause) override;
};
