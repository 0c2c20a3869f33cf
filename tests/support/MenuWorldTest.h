/*
 * Gives menu tests a common world with a pinned clock, a reachable network and a player profile,
 * plus builders for the ads service, navigator, popup and garage. A test calls just the builders
 * it needs; each wires its objects inside a build scope, so they wake with their references in
 * place, and keeps the result in a member. The query helpers at the end read those members, and
 * the ones for the popup and panels give an empty or false answer when nothing was built.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "AdsData/AdsManager.h"
#include "AdsData/AppOpenAdController.h"
#include "AdsData/CustomTimer.h"
#include "AdsData/LoadingAds.h"
#include "StoreWorldTest.h"
#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/MessageTyping.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "_Template/Scripts/VehicleSelection.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/data/Preferences.h"
#include "engine/platform/Application.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace menu_test {

/// A fresh world, preferences store, profile and pinned local clock per test, a reachable
/// network, and builders for the menus' shared objects: the ads service, the navigator with
/// its panels and the message popup. Each builder's objects wake when it returns, with
/// the values it authored.
class MenuWorldTest : public testing_support::StoreWorldTest {
  protected:
    // The base class prepares the world and store first. The clock and network are set before the
    // profile is created, so the profile starts under the pinned conditions.
    void SetUp() override {
        StoreWorldTest::SetUp();
        engine::Clock::SetNowForTests(engine::DateTime(2024, 5, 1, 12, 0, 0));
        reachability = engine::Application::internetReachability();
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        profile = engine::GameObject::Create("Profile")->AddComponent<DataManager>();
    }
    // The clock and reachability are static state that would carry over into later tests, so the
    // saved network value is put back and the clock unpinned before the base class tears down.
    void TearDown() override {
        engine::Application::SetInternetReachability(reachability);
        engine::Clock::SetNowForTests(std::nullopt);
        StoreWorldTest::TearDown();
    }

    /// The ads service with its timer and overlay, started and settled (first ads loaded).
    AdsManager* MakeAds() {
        engine::ServiceScript script;
        // These keys must match the switch names given to the manager below. The script is
        // installed before the scope opens, so the values are in place when the ads objects wake.
        script.remoteConfig.values = {{"ads_on", true}, {"left_on", true}, {"right_on", true}};
        world.System<engine::ServicesSystem>().SetScript(script);
        {
            engine::BuildScope scope;
            engine::GameObject* root = engine::GameObject::Create("Ads");
            ads = root->AddComponent<AdsManager>();
            ads->EnableTestAds = true;
            ads->AdsSwitch = "ads_on";
            ads->leftbannerSwitch = "left_on";
            ads->rightbannerSwitch = "right_on";
            ads->timer = root->AddComponent<CustomTimer>();
            engine::GameObject* overlayObject =
                engine::GameObject::Create("Loading", root->transform());
            overlayObject->AddComponent<LoadingAds>()->handler = ads;
            // The overlay starts hidden; it is switched off inside the scope, before anything in
            // it can wake.
            overlayObject->SetActive(false);
            ads->loading = overlayObject;
            engine::GameObject::Create("AppOpen")->AddComponent<AppOpenAdController>()->handler =
                ads;
        }
        // Time runs only after the inner scope has closed, since the service must be awake to
        // start and load its first ads.
        world.RunFor(3.0f);
        return ads;
    }

    /// A navigator over `count` empty canvases named "Panel<n>", with its coin counter and the
    /// two unlock-all buttons; it wakes when this returns.
    UiPanelManager* MakeNavigator(int count = 7) {
        // The scope lasts until the function returns, so the fields assigned after `AddComponent`
        // are set by the time the navigator wakes.
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("Menus");
        for (int n = 0; n < count; ++n) {
            engine::GameObject* panel =
                engine::GameObject::Create("Panel" + std::to_string(n), root->transform());
            // Panels are appended and the list is not cleared, so the indices used by `Shown`
            // match the panel names for one navigator per test.
            navigatorPanels.emplace_back(panel->AddComponent<engine::Canvas>());
        }
        navigator = root->AddComponent<UiPanelManager>();
        navigator->uiPanels = navigatorPanels;
        navigator->coinsUiText =
            engine::GameObject::Create("Coins", root->transform())->AddComponent<engine::Text>();
        navigator->unlockAllLvlsBtn =
            engine::GameObject::Create("UnlockAllLevels", root->transform());
        navigator->unlockAllVehiclesBtn =
            engine::GameObject::Create("UnlockAllCars", root->transform());
        return navigator;
    }

    /// The popup: a holder with a hidden canvas, its text and its watch-video button.
    MessageTyping* MakePopup() {
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("Popup");
        engine::GameObject* canvasObject =
            engine::GameObject::Create("PopupCanvas", root->transform());
        popup = root->AddComponent<MessageTyping>();
        popup->panel = canvasObject->AddComponent<engine::Canvas>();
        popup->TypingText = engine::GameObject::Create("Text", canvasObject->transform())
                                ->AddComponent<engine::Text>();
        popup->watchAdBtn = engine::GameObject::Create("WatchAd", canvasObject->transform());
        // Only the canvas object is hidden. The popup component sits on the root, which stays
        // active, so it wakes even though nothing is shown.
        canvasObject->SetActive(false);
        return popup;
    }

    /// A garage of `count` buses priced 100, 200, … with its bars, buttons and price label.
    VehicleSelection* MakeGarage(int count = 4) {
        engine::BuildScope scope;
        engine::GameObject* root = engine::GameObject::Create("Garage");
        garage = root->AddComponent<VehicleSelection>();
        garage->garage = engine::GameObject::Create("Stage", root->transform());
        for (int k = 0; k < count; ++k) {
            engine::GameObject* car =
                engine::GameObject::Create("Bus" + std::to_string(k), garage->garage->transform());
            car->SetActive(false);
            garage->cars.emplace_back(car);
            // Cars and prices are filled in step and share an index: with four buses, index 0
            // costs 100 and index 3 costs 400.
            garage->carPrice.push_back(100 * (k + 1));
        }
        // Makes one stat bar as a filled image, the type that can be drawn in part, and wraps it
        // in the reference the garage's fields hold.
        auto bar = [&](const char* name) {
            engine::GameObject* object = engine::GameObject::Create(name, root->transform());
            auto* image = object->AddComponent<engine::Image>();
            image->type = engine::Image::Type::Filled;
            return engine::Ref<engine::Image>(image);
        };
        garage->engine = bar("Engine");
        garage->brake = bar("Brake");
        garage->handling = bar("Handling");
        garage->controls = bar("Controls");
        garage->noOfAdsToUnlockAll = 3;
        garage->vehiclesPanel = engine::GameObject::Create("VehiclesPanel", root->transform());
        garage->buyBtn = engine::GameObject::Create("Buy", root->transform());
        garage->nextBtn = engine::GameObject::Create("Next", root->transform());
        garage->buyPrice =
            engine::GameObject::Create("Price", root->transform())->AddComponent<engine::Text>();
        return garage;
    }

    // An empty string is returned when no popup was built as well as when its text is empty, so a
    // test expecting silence should build the popup first.
    std::string Message() const {
        return popup && popup->TypingText ? popup->TypingText->text() : "";
    }
    bool WatchButtonShown() const {
        return popup && popup->watchAdBtn && popup->watchAdBtn->activeSelf();
    }
    // A panel can be hidden by deactivating its object or by disabling its canvas, and either
    // makes this false. The parents' state is not considered. `at` throws for an index with no
    // panel.
    bool Shown(int n) const {
        const engine::Canvas* canvas = navigatorPanels.at(n).get();
        return canvas && canvas->gameObject()->activeSelf() && canvas->enabled();
    }
    /// The panels that are shown now.
    std::vector<int> ShownPanels() const {
        std::vector<int> shown;
        for (int n = 0; n < static_cast<int>(navigatorPanels.size()); ++n)
            if (Shown(n)) shown.push_back(n);
        return shown;
    }
    int Errors() const { return log.Errors(); }

    // `SetUp` fills the profile. The four pointers after it stay null until the matching builder
    // has run.
    DataManager* profile = nullptr;
    AdsManager* ads = nullptr;
    UiPanelManager* navigator = nullptr;
    MessageTyping* popup = nullptr;
    VehicleSelection* garage = nullptr;
    std::vector<engine::Ref<engine::Canvas>> navigatorPanels;
    // The network state found before the test, kept for `TearDown` to restore.
    engine::NetworkReachability reachability{};
};

}  // namespace menu_test
