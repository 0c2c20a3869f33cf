/*
 * Keeps an app-open ad loaded and shows it when the application resumes. A finished load stamps
 * the ad with an expiry; OnApplicationPause checks it through IsAdAvailable, then ShowAppOpenAd
 * hides the banners and opens the ad. Closing the ad, or a failure to open it, starts the next
 * load. The AdShowing flag flips on each resume, so the resume that follows a full-screen ad can
 * pass without another one.
 */
#include "AdsData/AppOpenAdController.h"

#include <optional>

#include "AdsData/AdPurchaseStatus.h"
#include "AdsData/AdsManager.h"
#include "engine/core/Debug.h"
#include "engine/services/AppOpenAd.h"

using engine::AppOpenAd;
using engine::Debug;

engine::Ref<AppOpenAdController> AppOpenAdController::Instance;

bool AppOpenAdController::IsAdAvailable() const {
    // An ad loaded at 10:00 expires at 14:00 and is refused from that moment on, even if CanShowAd
    // still returns true.
    return appOpenAd && appOpenAd->CanShowAd() && engine::DateTime::Now() < _expireTime;
}

void AppOpenAdController::Awake() {
    Instance = this;
}

void AppOpenAdController::LoadAppOpenAd() {
    // Neither the service's start nor a remote switch gates this format.
    if (!AdPurchaseStatus::isAdsAvailable()) return;
    // The held ad goes before the request, so IsAdAvailable is false until a new load succeeds,
    // also when the missing ad unit below ends the call.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    if (_adUnitId.empty()) {
        Debug::LogError("AppOpenAdController: no app-open ad unit; the ad is not loaded");
        return;
    }
    Debug::Log("Loading the app open ad.");
    AppOpenAd::Load(
        _adUnitId, engine::AdRequest{},
        [self = engine::Ref<AppOpenAdController>(this)](std::shared_ptr<AppOpenAd> ad,
                                                        std::optional<engine::AdError> error) {
            if (!self) return;
            if (!ad || error) {
                Debug::LogError("app open ad failed to load an ad with error : " +
                                (error ? error->ToString() : std::string()));
                return;
            }
            Debug::Log("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
            // The four hours count from the end of the load, not from the request.
            self->_expireTime = engine::DateTime::Now().AddHours(kValidityHours);
            self->appOpenAd = ad;
            self->RegisterEventHandlers(ad);
        });
}

void AppOpenAdController::ShowAppOpenAd() {
    if (!AdPurchaseStatus::isAdsAvailable()) return;
    // Intended: the expiry is tested on resume, not here.
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        Debug::LogError("App open ad is not ready yet.");
        return;
    }
    // A missing handler costs the banner handling, not the ad, which is shown either way.
    if (AdsManager* ads = handler.get()) {
        ads->HidAd_BannerLeftView();
        ads->HidAd_BannerRightView();
        ads->HidAd_BannerMediumView();
    } else {
        Debug::LogError("AppOpenAdController: no handler; the banners stay up under the ad");
    }
    Debug::Log("Showing app open ad.");
    appOpenAd->Show();
}

void AppOpenAdController::RegisterEventHandlers(const std::shared_ptr<AppOpenAd>& ad) {
    if (!ad) {
        Debug::LogError(
            "AppOpenAdController::RegisterEventHandlers: no app-open ad; nothing subscribed");
        return;
    }
    ad->onAdPaid.AddListener(this, [](engine::AdValue value) {
        Debug::Log("App open ad paid " + std::to_string(value.value) + " " + value.currencyCode +
                   ".");
    });
    ad->onAdImpressionRecorded.AddListener(
        this, [] { Debug::Log("App open ad recorded an impression."); });
    ad->onAdClicked.AddListener(this, [] { Debug::Log("App open ad was clicked."); });
    ad->onAdFullScreenContentOpened.AddListener(
        this, [] { Debug::Log("App open ad full screen content opened."); });
    ad->onAdFullScreenContentClosed.AddListener(this, [this] {
        LoadAppOpenAd();
        // The left and right banners come back here; the LoadingAds overlay shows and hides the
        // medium rectangle for itself.
        if (AdsManager* ads = handler.get()) {
            ads->ShowAd_BannerLeftView();
            ads->ShowAd_BannerRightView();
        } else {
            Debug::LogError("AppOpenAdController: no handler; the banners are not shown again");
        }
        Debug::Log("App open ad full screen content closed.");
    });
    ad->onAdFullScreenContentFailed.AddListener(this, [this](engine::AdError error) {
        Debug::LogError("App open ad failed to open full screen content with error : " +
                        error.ToString());
        LoadAppOpenAd();
    });
}

// With the flag false, a resume sets it and may show an ad; the resume after that ad finds it
// true, clears it and shows nothing; the one after that may show an ad again.
void AppOpenAdController::OnApplicationPause(bool pause) {
    if (pause) return;
    // Intended: every resume toggles the flag, whether or not an ad is then shown.
    if (AdShowing) {
        AdShowing = false;
        return;
    }
    AdShowing = true;
    if (IsAdAvailable()) ShowAppOpenAd();
}
