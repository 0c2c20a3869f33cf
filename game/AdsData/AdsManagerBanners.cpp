/*
 * Manages three banner slots, left, right and medium, that share one life cycle. A load creates
 * its view when the slot is empty, creating destroys any earlier view and attaches the log
 * listeners, and showing or hiding then acts on the view that exists. Loads and shows need ads not
 * removed, the service initialised and a remote switch on: the left and right slots each have
 * their own, the medium one follows AdsController. Showing never creates a view, so a load must
 * come first.
 */
#include "AdsData/AdPurchaseStatus.h"
#include "AdsData/AdsManager.h"
#include "engine/core/Debug.h"
#include "engine/services/BannerView.h"

using engine::AdPosition;
using engine::AdSize;
using engine::BannerView;
using engine::Debug;

namespace {
// Takes the slot by reference and empties it after Destroy. The empty pointer is what tells a
// later load to build a new view and makes a show or hide do nothing. Calling it on an empty slot
// is harmless.
void DestroyView(std::shared_ptr<BannerView>& view) {
    if (!view) return;
    view->Destroy();
    view.reset();
}
}  // namespace

void AdsManager::CreateBannerView() {
    Debug::Log("Creating banner view");
    // The old view goes first, so replacing the pointer cannot drop a view on which Destroy was
    // not called. The listeners are attached before the caller starts a load, so that load's
    // outcome is logged.
    DestroyBannerLeftView();
    _BannerLeftView =
        BannerView::Create(ADS_IDS.SmallBannerLeft_IDs, AdSize::Banner(), AdPosition::TopLeft);
    ListenToBannerLeftEvents();
}

void AdsManager::CreateBannerRightView() {
    Debug::Log("Creating banner view");
    DestroyBannerRightView();
    _BannerRightView =
        BannerView::Create(ADS_IDS.SmallBannerRight_IDs, AdSize::Banner(), AdPosition::TopRight);
    ListenToBannerRightEvents();
}

void AdsManager::CreateBannerMediumView() {
    Debug::Log("Creating banner view");
    DestroyBannerMediumView();
    _BannerMediumView = BannerView::Create(ADS_IDS.MediumBanner_IDs, AdSize::MediumRectangle(),
                                           AdPosition::BottomLeft);
    ListenToBannerMediumEvents();
}

void AdsManager::DestroyBannerLeftView() {
    DestroyView(_BannerLeftView);
}
void AdsManager::DestroyBannerRightView() {
    DestroyView(_BannerRightView);
}
void AdsManager::DestroyBannerMediumView() {
    DestroyView(_BannerMediumView);
}

void AdsManager::ListenToBannerLeftEvents() {
    if (_BannerLeftView) ListenToBannerEvents(*_BannerLeftView);
}
void AdsManager::ListenToBannerRightEvents() {
    if (_BannerRightView) ListenToBannerEvents(*_BannerRightView);
}
void AdsManager::ListenToBannerMediumEvents() {
    if (_BannerMediumView) ListenToBannerEvents(*_BannerMediumView);
}

// Shared by the three slots. The view must be owned by a shared_ptr, as those from
// BannerView::Create are, because weak_from_this gives an empty pointer otherwise and the loaded
// line would not be logged.
void AdsManager::ListenToBannerEvents(BannerView& view) {
    // Reported only; nothing the game reads depends on a banner's events.
    std::weak_ptr<BannerView> weak = view.weak_from_this();
    // The listener is stored in the view itself, so capturing a shared_ptr here would make the
    // view keep itself alive after its slot is reset. The weak pointer avoids that cycle, and lock
    // fails quietly once the view is gone.
    view.onBannerAdLoaded.AddListener(this, [weak] {
        if (auto banner = weak.lock())
            Debug::Log("Banner view loaded an ad with response : " +
                       banner->GetResponseInfo().ToString());
    });
    view.onBannerAdLoadFailed.AddListener(this, [](engine::AdError error) {
        Debug::Log("Banner view failed to load an ad with error : " + error.ToString());
    });
    view.onAdPaid.AddListener(this, [](engine::AdValue value) {
        Debug::Log("Banner view paid " + std::to_string(value.value) + " " + value.currencyCode +
                   ".");
    });
    view.onAdImpressionRecorded.AddListener(
        this, [] { Debug::Log("Banner view recorded an impression."); });
    view.onAdClicked.AddListener(this, [] { Debug::Log("Banner view was clicked."); });
    view.onAdFullScreenContentOpened.AddListener(
        this, [] { Debug::Log("Banner view full screen content opened."); });
    view.onAdFullScreenContentClosed.AddListener(
        this, [] { Debug::Log("Banner view full screen content closed."); });
}

// With RemoveAds at 1, or before LoadAd has marked the service initialised, this returns without
// creating a view. A second call reuses the existing view and only sends a new request.
void AdsManager::LoadAd_BannerLeft() {
    if (!AdPurchaseStatus::isAdsAvailable() || !isAdsManagerInitialized || !LeftBannerController)
        return;
    if (!_BannerLeftView) CreateBannerView();
    Debug::Log("Loading banner ad.");
    _BannerLeftView->LoadAd(engine::AdRequest{});
}

void AdsManager::LoadAd_BannerRight() {
    if (!AdPurchaseStatus::isAdsAvailable() || !isAdsManagerInitialized || !RightBannerController)
        return;
    if (!_BannerRightView) CreateBannerRightView();
    Debug::Log("Loading banner ad.");
    _BannerRightView->LoadAd(engine::AdRequest{});
}

// Tests AdsController where the two small banners test their own switches, so a remote false for
// the all-ads key stops this format here.
void AdsManager::LoadAd_BannerMedium() {
    if (!AdPurchaseStatus::isAdsAvailable() || !isAdsManagerInitialized || !AdsController) return;
    if (!_BannerMediumView) CreateBannerMediumView();
    Debug::Log("Loading banner ad.");
    _BannerMediumView->LoadAd(engine::AdRequest{});
    // Loaded hidden: only some panels show the medium rectangle.
    _BannerMediumView->Hide();
}

void AdsManager::BannerMediumLoadAd() {
    if (AdPurchaseStatus::isAdsAvailable()) LoadAd_BannerMedium();
    isAdsManagerInitialized = true;
}

// The conditions are tested again at each show, so a purchase made after the banner was loaded
// already prevents it from being shown.
void AdsManager::ShowAd_BannerLeftView() {
    if (!AdPurchaseStatus::isAdsAvailable() || !isAdsManagerInitialized || !LeftBannerController ||
        !_BannerLeftView)
        return;
    Debug::Log("Showing banner view.");
    _BannerLeftView->Show();
    // Repeats the corner given at creation, so the banner is back at the top left on each show.
    _BannerLeftView->SetPosition(AdPosition::TopLeft);
}

void AdsManager::ShowAd_BannerRightView() {
    if (!AdPurchaseStatus::isAdsAvailable() || !isAdsManagerInitialized || !RightBannerController ||
        !_BannerRightView)
        return;
    Debug::Log("Showing banner view.");
    _BannerRightView->Show();
    _BannerRightView->SetPosition(AdPosition::TopRight);
}

void AdsManager::ShowAd_BannerMediumView() {
    if (!AdPurchaseStatus::isAdsAvailable() || !isAdsManagerInitialized || !AdsController ||
        !_BannerMediumView)
        return;
    Debug::Log("Showing banner view.");
    _BannerMediumView->Hide();
    _BannerMediumView->Show();
    _BannerMediumView->SetPosition(AdPosition::BottomLeft);
}

// Hiding tests neither the purchase flag nor the switches, so a banner already on screen can still
// be taken down after ads are removed. The view is kept and can be shown again without a new load.
void AdsManager::HidAd_BannerLeftView() {
    if (_BannerLeftView) _BannerLeftView->Hide();
}

void AdsManager::HidAd_BannerRightView() {
    if (_BannerRightView) _BannerRightView->Hide();
}

void AdsManager::HidAd_BannerMediumView() {
    if (!_BannerMediumView) return;
    Debug::Log("HIDEBANNER banner view.");
    _BannerMediumView->Hide();
}
