/*
 * Loads, shows and replaces the primary interstitial, and runs the caller's step that goes with
 * it. LoadInterstitialAd keeps one ad in _interstitialAd, and closing that ad starts the next
 * load. When no showable ad is held, a show goes to the non-rewarded fallback. ShowInt is the
 * slower route: it hands the step to the LoadingAds overlay, which later calls ShowInterstitialAd
 * without arguments and runs the step itself.
 */
#include "AdsData/AdPurchaseStatus.h"
#include "AdsData/AdsManager.h"
#include "AdsData/LoadingAds.h"
#include "engine/core/Debug.h"
#include "engine/services/InterstitialAd.h"

using engine::Debug;
using engine::InterstitialAd;

namespace {
constexpr const char* kFollowUp = "AdsManager: the interstitial follow-up";
}

void AdsManager::LoadInterstitialAd() {
    if (!AdPurchaseStatus::isAdsAvailable() || !isAdsManagerInitialized || !AdsController) return;
    if (_interstitialAd) {
        // A showable ad is kept, so repeated calls do not waste it; one that can no longer be
        // shown is destroyed before the next request.
        if (_interstitialAd->CanShowAd()) return;
        _interstitialAd->Destroy();
        _interstitialAd.reset();
    }
    Debug::Log("Loading the interstitial ad.");
    InterstitialAd::Load(
        ADS_IDS.IAD_ID, engine::AdRequest{},
        [self = engine::Ref<AdsManager>(this)](std::shared_ptr<InterstitialAd> ad,
                                               std::optional<engine::AdError> error) {
            // The load can finish after the manager is destroyed; the Ref then tests false and the
            // ad is not stored.
            if (!self) return;
            if (!ad || error) {
                Debug::Log("interstitial ad failed to load an ad with error : " +
                           (error ? error->ToString() : std::string()));
                return;
            }
            Debug::Log("Interstitial ad loaded with response : " +
                       ad->GetResponseInfo().ToString());
            self->_interstitialAd = ad;
            self->RegisterEventHandlers(ad);
        });
}

void AdsManager::RegisterEventHandlers(const std::shared_ptr<InterstitialAd>& interstitialAd) {
    if (!interstitialAd) {
        Debug::LogError("AdsManager::RegisterEventHandlers: no interstitial; nothing subscribed");
        return;
    }
    interstitialAd->onAdPaid.AddListener(this, [](engine::AdValue value) {
        Debug::Log("Interstitial ad paid " + std::to_string(value.value) + " " +
                   value.currencyCode + ".");
    });
    interstitialAd->onAdImpressionRecorded.AddListener(
        this, [] { Debug::Log("Interstitial ad recorded an impression."); });
    interstitialAd->onAdClicked.AddListener(this,
                                            [] { Debug::Log("Interstitial ad was clicked."); });
    interstitialAd->onAdFullScreenContentOpened.AddListener(
        this, [] { Debug::Log("Interstitial ad full screen content opened."); });
    interstitialAd->onAdFullScreenContentClosed.AddListener(this, [this] {
        Debug::Log("Interstitial ad full screen content closed.");
        // The reload passes the same checks as a first load, so it stops once ads are no longer
        // available.
        LoadInterstitialAd();
        RestartTimer();
    });
    interstitialAd->onAdFullScreenContentFailed.AddListener(this, [](engine::AdError error) {
        Debug::LogError("Interstitial ad failed to open full screen content with error : " +
                        error.ToString());
    });
}

void AdsManager::ShowInterstitialAd() {
    if (!AdPurchaseStatus::isAdsAvailable() || !AdsController) return;
    if (_interstitialAd && _interstitialAd->CanShowAd()) {
        Debug::Log("Showing interstitial ad.");
        SetAdShowing();
        _interstitialAd->Show();
        return;
    }
    SetAdShowing();
    ShowNonRewardedAd();
}

void AdsManager::ShowInterstitialAd(FuncAfterInterstitial f) {
    FuncAfterInterstitial& slot = notifyInterstitial();
    if (AdPurchaseStatus::isAdsAvailable() && AdsController) {
        if (_interstitialAd && _interstitialAd->CanShowAd()) {
            SetAdShowing();
            Debug::Log("Showing interstitial ad.");
            ShowLoadingPanel();
            _interstitialAd->Show();
        } else {
            SetAdShowing();
            ShowLoadingPanel();
            ShowNonRewardedAd();
        }
        // The step does not wait for the ad to close: it runs as soon as the show call returns. An
        // empty one is skipped.
        slot = std::move(f);
        if (slot) {
            slot.Run(kFollowUp);
            Debug::Log("Enter");
        }
    } else {
        // Without ads the step still runs, so the caller's flow goes on.
        slot = std::move(f);
        slot.Run(kFollowUp);
    }
    notifyInterstitial().reset();
}

void AdsManager::ShowInt(FuncAfterInterstitial afterLoading, bool IsTimeScaled) {
    LoadingAds* overlay = loading ? loading->GetComponent<LoadingAds>() : nullptr;
    if (!overlay) {
        // Without the overlay the caller's flow would stall: its step runs at once instead.
        Debug::LogError(
            "AdsManager: no pre-interstitial overlay (LoadingAds on loading); the follow-up runs "
            "at once");
        afterLoading.Run(kFollowUp);
        return;
    }
    // Both values are in place before Begin, which may start the chain at once. The step runs
    // about 4 s of game time later: 2 s to the ad and 2 s more to the follow-up. A call during a
    // running chain replaces the step still waiting.
    overlay->IsTimeScaled = IsTimeScaled;
    LoadingAds::Notify() = std::move(afterLoading);
    overlay->Begin();
}
