#pragma once
#include "AdsData/AdsManager.h"
#include "AdsData/AppOpenAdController.h"
#include "AdsData/CustomTimer.h"
#include "AdsData/LoadingAds.h"
#include "AdsWorldTest.h"

namespace ads_test {

/// What the ads object is built with; every collaborator is there unless a test leaves it out.
struct Build {
    bool testAds = true;
    bool logging = true;
    bool appOpen = true;
    bool timer = true;
    bool overlay = true;
};

/// The ads object as a scene authors it: the service with its timer, loading panel and
/// overlay, and the app-open controller beside it.
class AdsTest : public AdsWorldTest {
  protected:
    /// The ads object, not yet started: it wakes when this returns.
    AdsManager* Make(Build with = {}) {
        services().SetScript(script);
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("Ads");
        ads = root->AddComponent<AdsManager>();
        ads->EnableTestAds = with.testAds;
        ads->LoggingEnabled = with.logging;
        ads->AdsSwitch = kAdsKey;
        ads->leftbannerSwitch = kLeftKey;
        ads->rightbannerSwitch = kRightKey;
        panel = engine::GameObject::Create("LoadingPanel", root->transform());
        panel->SetActive(false);
        ads->LoadingPanel = panel;
        if (with.timer) {
            timer = root->AddComponent<CustomTimer>();
            ads->timer = timer;
        }
        if (with.overlay) {
            overlayObject = engine::GameObject::Create("Loading", root->transform());
            overlay = overlayObject->AddComponent<LoadingAds>();
            overlay->handler = ads;
            overlayObject->SetActive(false);
            ads->loading = overlayObject;
        }
        if (with.appOpen) {
            appOpen = engine::GameObject::Create("AppOpen")->AddComponent<AppOpenAdController>();
            appOpen->handler = ads;
        }
        return ads;
    }
    /// The ads object after its start-up has settled: switches read, first loads arrived.
    AdsManager* StartUp(Build with = {}) {
        Make(with);
        world.RunFor(3.0f);
        return ads;
    }

    AdsManager* ads = nullptr;
    CustomTimer* timer = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* overlayObject = nullptr;
    LoadingAds* overlay = nullptr;
    AppOpenAdController* appOpen = nullptr;
};

}  // namespace ads_test
