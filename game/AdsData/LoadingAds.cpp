#include "AdsData/LoadingAds.h"

#include "AdsData/AdsManager.h"
#include "AdsData/AdsRunState.h"
#include "engine/core/Debug.h"

using engine::Debug;

namespace {
constexpr float kInterstitialDelay = 2.0f;  ///< s of game time from the overlay to the ad
constexpr float kNextScreenDelay = 2.0f;    ///< s of game time from the ad to the follow-up
constexpr float kHideDelay = 0.1f;          ///< s of game time from the follow-up to the hide
}  // namespace

OwnedAction& LoadingAds::Notify() {
    return AdsRunState::Current().loadingNotify;
}

void LoadingAds::Begin() {
    if (gameObject()->activeSelf() && followUpRan_) {
        StartChain();
        return;
    }
    gameObject()->SetActive(true);
}

void LoadingAds::OnEnable() {
    StartChain();
}

void LoadingAds::StartChain() {
    // Delayed calls outlive a deactivation: the steps of an earlier chain, still pending when
    // the overlay was switched off under it, would run this request's follow-up a second time.
    CancelInvoke();
    followUpRan_ = false;
    Invoke(&LoadingAds::ShowInt, kInterstitialDelay);
    if (!MediumBanner) return;
    if (AdsManager* ads = handler.get()) {
        ads->ShowAd_BannerMediumView();
    } else {
        Debug::LogError("LoadingAds: no handler; the medium rectangle is not shown");
    }
}

void LoadingAds::ShowInt() {
    if (AdsManager* ads = handler.get()) {
        ads->HidAd_BannerMediumView();
        ads->ShowInterstitialAd();
    } else {
        Debug::LogError("LoadingAds: no handler; no interstitial is shown");
    }
    Invoke(&LoadingAds::ShowNextScreen, kNextScreenDelay);
}

void LoadingAds::ShowNextScreen() {
    if (AdsManager* ads = handler.get()) {
        ads->HidAd_BannerMediumView();
    } else {
        Debug::LogError("LoadingAds: no handler; the medium rectangle is not hidden");
    }
    if (IsTimeScaled) {
        gameObject()->SetActive(false);
    } else {
        Invoke(&LoadingAds::DisableLoading, kHideDelay);
    }
    // Before the follow-up: a follow-up that asks for the next interstitial restarts the chain.
    followUpRan_ = true;
    Notify().Run("LoadingAds: the interstitial follow-up");
}

void LoadingAds::DisableLoading() {
    gameObject()->SetActive(false);
}
