/*
 * Builds the launcher scene: a data manager object, the ads service, then a splash canvas with a
 * title and a loading bar. The ads objects are joined by plain field assignments: AdsManager holds
 * the timer and the overlay object, while the overlay and the app-open controller each point back
 * to AdsManager through `handler`. SplashLoading receives the bar image and the fill time, so the
 * builder itself runs no loading.
 */
#include "launcher/LauncherScene.h"

#include "AdsData/AdsManager.h"
#include "AdsData/AppOpenAdController.h"
#include "AdsData/CustomTimer.h"
#include "AdsData/LoadingAds.h"
#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/SplashLoading.h"
#include "engine/core/GameObject.h"
#include "menus/MenuKit.h"

namespace scenes {

namespace {
constexpr float kLoadingSeconds = 3.0f;  ///< s for the bar to fill

/// The ads service with its timer, its pre-interstitial overlay and the app-open controller.
void BuildAdsService() {
    engine::GameObject* root = engine::GameObject::Create("AdsManager");
    auto* ads = root->AddComponent<AdsManager>();
    ads->AdsSwitch = "ads_enabled";
    ads->leftbannerSwitch = "left_banner_enabled";
    ads->rightbannerSwitch = "right_banner_enabled";
    ads->timer = root->AddComponent<CustomTimer>();
    engine::Canvas* overlayCanvas = menu::RootCanvas("AdLoading", 200);
    // Parented to the ads object, so the overlay shares that object's lifetime instead of the
    // splash canvas's.
    overlayCanvas->transform()->SetParent(root->transform(), false);
    menu::Backdrop(overlayCanvas->transform(), {0.0f, 0.0f, 0.0f, 0.7f});
    menu::Label("Text", overlayCanvas->transform(), {}, {600, 80}, "Ad loading...", 40);
    auto* overlay = overlayCanvas->gameObject()->AddComponent<LoadingAds>();
    overlay->handler = ads;
    // Switched off once fully wired; AdsManager keeps the object in `loading`, so it can still
    // reach the hidden overlay.
    overlayCanvas->gameObject()->SetActive(false);
    ads->loading = overlayCanvas->gameObject();
    root->AddComponent<AppOpenAdController>()->handler = ads;
}
}  // namespace

void BuildLauncherScene() {
    engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
    BuildAdsService();
    engine::Canvas* canvas = menu::RootCanvas("Splash", 0);
    engine::Transform* root = canvas->transform();
    menu::Backdrop(root, menu::palette::kBackdrop);
    menu::Label("Title", root, {0, 80}, {900, 120}, "Bus Route Driver", 72);
    menu::Panel("Track", root, {0, -120}, {700, 28}, menu::palette::kQuiet);
    // Same place and size as the track and created after it, so the bar covers the track as it
    // fills.
    engine::Image* bar = menu::Panel("Bar", root, {0, -120}, {700, 28}, menu::palette::kButton);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    auto* splash = canvas->gameObject()->AddComponent<SplashLoading>();
    splash->loading = bar;
    splash->loadingTimeDelay = kLoadingSeconds;
}

}  // namespace scenes
