#pragma once
#include <memory>
#include <string>

#include "AdsData/ADUnits.h"
#include "AdsData/OwnedAction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/services/AdTypes.h"
#include "engine/services/Analytics.h"
#include "engine/services/FallbackAds.h"
#include "engine/services/RemoteConfig.h"

namespace engine {
class BannerView;
class InterstitialAd;
class RewardedAd;
class RewardedInterstitialAd;
class Scene;
}  // namespace engine

class CustomTimer;

/// The game's one ads and analytics service, and the only code that talks to the primary ad
/// network, the fallback ad network and the analytics and remote-configuration service. It
/// survives scene loads once it has woken. Game code finds it with FindObjectOfType, keeps the
/// reference and calls the operations below; every call and every callback is on the main
/// thread.
class AdsManager : public engine::Behaviour,
                   public engine::IFallbackInitializationListener,
                   public engine::IFallbackLoadListener,
                   public engine::IFallbackShowListener {
  public:
    /// The reward of a rewarded request; skipped when its owner is gone.
    using RewardAfterAd = OwnedAction;
    /// The step after an interstitial request; skipped when its owner is gone.
    using FuncAfterInterstitial = OwnedAction;

    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
    bool EnableTestAds = false;  ///< the test record for both networks, the fallback in test mode
    bool LoggingEnabled =
        false;              ///< live builds: the engine's whole log; always: the "QZ>> " lines
    std::string AdsSwitch;  ///< remote key of the all-ads switch
    std::string leftbannerSwitch;   ///< remote key of the top-left banner
    std::string rightbannerSwitch;  ///< remote key of the top-right banner
    bool AdsController = true;
    bool LeftBannerController = true;
    bool RightBannerController = true;
    engine::Ref<engine::GameObject> LoadingPanel;          ///< may be absent
    engine::Ref<engine::GameObject> rAdNotAvailableToast;  ///< may be absent
    bool isAdsManagerInitialized = false;
    ADUnits ADS_ACTUAL_IDS = ADUnits::Load("ADUnits_Live");
    ADUnits ADS_TEST_IDS = ADUnits::Load("ADUnits_Test");
    ADUnits ADS_IDS;
    std::shared_ptr<engine::BannerView> _BannerLeftView;
    std::shared_ptr<engine::BannerView> _BannerRightView;
    std::shared_ptr<engine::BannerView> _BannerMediumView;
    std::shared_ptr<engine::InterstitialAd> _interstitialAd;
    std::shared_ptr<engine::RewardedInterstitialAd> _RIAD;
    std::shared_ptr<engine::RewardedAd> _RAD;
    engine::Ref<CustomTimer> timer;           ///< required
    engine::Ref<engine::GameObject> loading;  ///< the pre-interstitial overlay; required
    int a = 0;  ///< the next ShowBothRADs format: 0 the rewarded ad, 1 the rewarded interstitial

    // Statics of the service: they hold for one run, which is one world.
    static bool isAnalyticsReady();
    static RewardAfterAd& notifyReward();
    static FuncAfterInterstitial& notifyInterstitial();

    void Awake() override;
    void Start() override;
    void CallOnSceneChange(engine::Scene* s1, engine::Scene* s2);

    // --- start-up, remote switches, analytics ---
    void InitServices();
    void InitializeRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(const engine::ServiceTask& fetchTask);
    void InitAds();
    void LoadAd();
    /// Sends the event without parameters once the remote defaults are stored; dropped before.
    static void Log_Analytics_Event(const std::string& s);
    void EnableAutoFetch();
    void ConfigUpdateListenerEventHandler(const engine::ConfigUpdateEventArgs& args);
    void TurnOffLoading();

    // --- banners ---
    void CreateBannerView();
    void CreateBannerRightView();
    void CreateBannerMediumView();
    void DestroyBannerLeftView();
    void DestroyBannerRightView();
    void DestroyBannerMediumView();
    void ListenToBannerLeftEvents();
    void ListenToBannerRightEvents();
    void ListenToBannerMediumEvents();
    void LoadAd_BannerLeft();
    void LoadAd_BannerRight();
    void LoadAd_BannerMedium();
    void BannerMediumLoadAd();
    void ShowAd_BannerLeftView();
    void ShowAd_BannerRightView();
    void ShowAd_BannerMediumView();
    void HidAd_BannerLeftView();
    void HidAd_BannerRightView();
    void HidAd_BannerMediumView();

    // --- interstitials and the fallback network ---
    void LoadInterstitialAd();
    void ShowInterstitialAd();
    /// Runs `f` at once, before any ad has closed.
    void ShowInterstitialAd(FuncAfterInterstitial f);
    /// The overlay, an interstitial 2 s later and `afterLoading` once, 4 s of game time after
    /// the request at the earliest. A request while the overlay runs replaces the follow-up.
    void ShowInt(FuncAfterInterstitial afterLoading, bool IsTimeScaled);
    void RegisterEventHandlers(const std::shared_ptr<engine::InterstitialAd>& interstitialAd);
    void LoadNonRewardedAd();
    void ShowNonRewardedAd();
    void LoadRewardedAd();
    void ShowRewardedAd();

    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::FallbackInitializationError error,
                                const std::string& message) override;
    void OnVideoAdLoaded(const std::string& placementId) override;
    void OnVideoAdFailedToLoad(const std::string& placementId, engine::FallbackLoadError error,
                               const std::string& message) override;
    void OnVideoAdShowFailure(const std::string& placementId, engine::FallbackShowError error,
                              const std::string& message) override;
    void OnVideoAdShowStart(const std::string& placementId) override;
    void OnVideoAdShowClick(const std::string& placementId) override;
    void OnVideoAdShowComplete(const std::string& placementId,
                               engine::ShowCompletionState showCompletionState) override;

    // --- rewarded formats ---
    /// Alternates the rewarded ad and the rewarded interstitial, the ad first. `r` replaces the
    /// pending callback and runs once when the reward is granted; nothing before initialisation.
    void ShowBothRADs(RewardAfterAd r);
    void ShowRAD(RewardAfterAd rewardAfterAd);
    void ShowRIAD(RewardAfterAd _RewardafterAd);
    void ShowRad();
    void showIRAD();
    void LoadRAD();
    void LoadRIAD();
    void DestroyRAD();
    void DestroyRIAD();
    void RADEventHandlers(const std::shared_ptr<engine::RewardedAd>& ad);
    void RIADEventHandlers(const std::shared_ptr<engine::RewardedInterstitialAd>& ad);
    bool IsRewardedAdReady() const;
    bool IsRewardedInterstitialAdReady() const;
    void TrunOFFTOast();

    // --- app-open ---
    void ShowAdIfReady();

  private:
    void RestartTimer();
    void ShowLoadingPanel();
    void SetAdShowing();
    void RunPendingReward();
    void LogRewarded(const std::string& line) const;
    void ListenToBannerEvents(engine::BannerView& view);
};
