#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "CarefulBraking.h"
#include "GameScenes.h"
#include "MenuWorldTest.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Scripts/BusController.h"
#include "Scripts/Menu/ListItem.h"
#include "Scripts/Menu/ListManager.h"
#include "Scripts/UIScripts/UIManager.h"
#include "UiTestDriver.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/Preferences.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/platform/Application.h"
#include "engine/services/ServiceScript.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayScene.h"

namespace playthrough_test {

/// The services script of a game whose every ad fails to load, on both networks, as a
/// `--services` file would give it.
inline engine::ServiceScript EveryAdFails() {
    const nlohmann::json fail = {{"fill", {"fail"}}};
    return engine::ServiceScript::FromJson({{"adNetwork",
                                             {{"banner", fail},
                                              {"interstitial", fail},
                                              {"rewarded", fail},
                                              {"rewardedInterstitial", fail},
                                              {"appOpen", fail}}},
                                            {"fallback", {{"placement", fail}}}});
}

/// The bus-stop route's stops in the order the bus meets them.
inline const std::vector<std::string>& RouteStops() {
    static const std::vector<std::string> stops = {"DepotSquare", "MarketStreet", "TownHall",
                                                   "ParkGate", "Hospital"};
    return stops;
}

/// The whole game from the launcher on a fresh data directory, played through its buttons
/// and the HUD's pedals; full-screen ads that open are closed as a player would.
class PlaythroughTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        scenes::RegisterGameScenes();
        engine::SceneManager::AddScene(2, "Gameplay",
                                       [this] { scenes::BuildGameplayScene(scene); });
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        MenuWorldTest::TearDown();
    }

    /// The active button at `name` ("Root/Child/…"), else the first active one so named
    /// anywhere; null when there is none.
    engine::Button* FindButton(std::string_view name) const {
        if (name.find('/') != std::string_view::npos) {
            engine::GameObject* object = engine::GameObject::Find(std::string(name));
            return object ? object->GetComponent<engine::Button>() : nullptr;
        }
        for (engine::Button* button : engine::Object::FindObjectsOfType<engine::Button>())
            if (button->gameObject()->name == name && button->gameObject()->activeInHierarchy())
                return button;
        return nullptr;
    }
    /// Clicks the active button `name`; false when there is none.
    bool Click(std::string_view name) {
        WaitForAdOverlay();
        engine::Button* button = FindButton(name);
        if (!button) return false;
        pointer.Click(button->GetComponent<engine::RectTransform>());
        Step();
        return true;
    }
    /// Frames while an interstitial's loading overlay covers the screen (it takes the clicks).
    void WaitForAdOverlay() {
        RunUntil([] { return engine::Object::FindObjectOfType<LoadingAds>() == nullptr; }, 10.0f);
    }
    /// One frame; an ad on screen is closed at once unless `watchAds` lets it run its course.
    void Step() {
        world.Frame();
        auto& services = world.System<engine::ServicesSystem>();
        if (const engine::FullScreenPresentation* shown = services.fullScreenContent()) {
            if (shown != lastAd) ++adsShown;
            lastAd = shown;
            if (!watchAds) services.CloseFullScreenContent();
        } else {
            lastAd = nullptr;
        }
    }
    void RunFor(float seconds) {
        const float end = engine::Time::unscaledTime() + seconds;
        while (engine::Time::unscaledTime() < end) Step();
    }
    /// Frames until `done` holds, at most `seconds` of real time; whether it came true.
    template <class F>
    bool RunUntil(F done, float seconds) {
        const float end = engine::Time::unscaledTime() + seconds;
        while (!done()) {
            if (engine::Time::unscaledTime() > end) return false;
            Step();
        }
        return true;
    }

    /// Ends this run as quitting the game does and starts a new one on the same data
    /// directory: a new world, and the preferences store opened again.
    void Relaunch() {
        world.~World();
        engine::Preferences::Close();
        new (&world) engine::World();
        engine::Preferences::Open(dir.path().string());
        keys = &engine::InstallScriptedInput(world);
        scenes::RegisterGameScenes();
        engine::SceneManager::AddScene(2, "Gameplay",
                                       [this] { scenes::BuildGameplayScene(scene); });
        data = nullptr;
        hud = nullptr;
        bus = nullptr;
        vehicle = nullptr;
        braking.Forget();
    }

    // --- the walk, step by step ---

    /// The launcher, until the menus' navigator is up.
    void StartGame() {
        engine::SceneManager::LoadScene(0);
        ASSERT_TRUE(RunUntil([] { return UiPanelManager::Instance.get() != nullptr; }, 6.0f));
        data = DataManager::Instance();
        ASSERT_NE(data, nullptr);
        RunFor(0.5f);
    }
    void ClaimDailyReward() {
        ASSERT_TRUE(Click("DailyReward/Day0/Claim"));
        EXPECT_EQ(data->Coins(), 100);
        ASSERT_TRUE(Click("DailyReward/Congratulations/Ok"));
        ASSERT_TRUE(Click("DailyReward/Back"));
    }
    /// Play, the mode button `mode`, the garage's second bus bought with seeded coins, on to
    /// the level list.
    void BuyBusAndOpenLevels(const std::string& mode) {
        data->SetCoins(data->Coins() + 2000);
        const int coins = data->Coins();
        ASSERT_TRUE(Click("MainPanel/Play"));
        ASSERT_TRUE(Click("ModePanel/" + mode));
        ASSERT_TRUE(Click("GaragePanel/VehiclesPanel/Next"));
        ASSERT_TRUE(Click("GaragePanel/VehiclesPanel/Buy"));
        EXPECT_EQ(data->Coins(), coins - 1500);
        ASSERT_TRUE(Click("MessagePopup/Card/Close"));
        ASSERT_TRUE(Click("GaragePanel/VehiclesPanel/GoOn/Levels"));
        WaitForAdOverlay();
        RunFor(0.5f);  // the list scrolls to the selected level 0.2 s after it opens
    }
    /// Clicks the level card of entry `level` with the pointer, then frames until the
    /// gameplay scene is up; false when no card shows that entry.
    bool PlayLevel(int level) {
        ListManager* list = ListManager::Instance.get();
        if (!list) return false;
        engine::RectTransform* card = nullptr;
        for (const auto& item : list->listItems)
            if (item && item->entryIndex == level && item->btn) card = item->btn->rectTransform();
        if (!card) return false;
        pointer.Click(card);
        if (!RunUntil([] { return GamePlayManager::Instance() != nullptr; }, 5.0f)) return false;
        RunFor(0.5f);
        return true;
    }
    /// The mission's OK and the ignition.
    void StartTheBus() {
        braking.Forget();
        hud = UIManager::Instance();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(Click("OK"));
        ASSERT_TRUE(Click("IgnitionButton"));
        bus = engine::Object::FindObjectOfType<BusController>();
        ASSERT_NE(bus, nullptr);
        vehicle = bus->GetComponent<MOTA_CarController>();
        ASSERT_NE(vehicle, nullptr);
        laneX = bus->transform()->position().x;
    }
    /// Every stop of the route in turn: the passengers leave paying coins and board; then on
    /// to the end point and its win panel.
    void DriveTheRoute() {
        int coins = data->Coins();
        for (const std::string& name : RouteStops()) {
            SCOPED_TRACE(name);
            engine::GameObject* trigger =
                engine::GameObject::Find("BusStopsParent/" + name + "/" + name + "_Trigger");
            ASSERT_NE(trigger, nullptr);
            ASSERT_TRUE(DriveUntil([&] { return !trigger->activeSelf(); }, 90.0f));
            ASSERT_TRUE(RunUntil(
                [&] { return hud->BusControls->activeSelf() && !bus->isCinematicActive; }, 60.0f));
            EXPECT_GT(BusController::passengersInside.size(), 0u);
            if (name != RouteStops().front()) {
                EXPECT_GT(data->Coins(), coins);
            }
            coins = data->Coins();
        }
        ASSERT_TRUE(DriveUntil([&] { return hud->WinPanel->activeSelf(); }, 90.0f));
    }
    /// The win panel's Continue runs the complete path: the reward is paid and the next level
    /// opens; then home to the menus, which show the coins.
    void CompleteAndGoHome() {
        const int coins = data->Coins();
        const int unlocked = data->UnlockedLevels();
        ASSERT_TRUE(Click("Continue"));
        ASSERT_TRUE(RunUntil(
            [] { return GamePlayManager::Instance()->levelState() == GameState::Complete; }, 5.0f));
        ASSERT_TRUE(RunUntil([&] { return data->UnlockedLevels() == unlocked + 1; }, 15.0f));
        EXPECT_GE(data->Coins(), coins + 100) << "a first clear pays at least the level's reward";
        const int earned = data->Coins();
        ASSERT_TRUE(Click("HomeButton"));
        ASSERT_TRUE(RunUntil([] { return UiPanelManager::Instance.get() != nullptr; }, 10.0f));
        RunFor(0.5f);
        EXPECT_EQ(UiPanelManager::Instance->coinsUiText->text(), std::to_string(earned));
    }

    /// Holds the HUD's throttle pedal down until `done` holds, at most `seconds` of real time.
    /// With traffic about, the driver brakes behind cars and at red lights instead, and when a
    /// car has nudged the bus off its lane its one hand goes to the steering buttons.
    template <class F>
    bool DriveUntil(F done, float seconds) {
        engine::Button* throttle = FindButton("Throttle");
        engine::Button* brake = FindButton("Brake");
        engine::Button* left = FindButton("SteerLeft");
        engine::Button* right = FindButton("SteerRight");
        if (!throttle || !brake || !left || !right) return false;
        engine::Button* held = throttle;
        pointer.Press(testing_support::UiTestDriver::CentreOf(held->rectTransform()));
        const bool reached = RunUntil(
            [&] {
                if (done()) return true;
                if (PayOfferWithVideo()) held = nullptr;
                engine::Button* wanted = throttle;
                if (scene.trafficCars > 0) {
                    const int steer = SteerBack(held == left ? -1 : held == right ? 1 : 0);
                    // Braking at a standstill would put the bus in reverse: it waits off the
                    // pedals.
                    if (MustBrake())
                        wanted = vehicle->speed > kStandstill ? brake : nullptr;
                    else if (steer != 0)
                        wanted = steer < 0 ? left : right;
                }
                if (wanted != held) {
                    if (held) pointer.Release();
                    held = wanted;
                    if (held)
                        pointer.Press(
                            testing_support::UiTestDriver::CentreOf(held->rectTransform()));
                }
                return false;
            },
            seconds);
        pointer.Release();
        return reached;
    }

    /// A wrecked or dry bus raises an offer over the pedals: the driver watches its video to
    /// drive on. Whether one was up.
    bool PayOfferWithVideo() {
        if (!FindButton("PayVideo")) return false;
        ++offersPaid;
        pointer.Release();
        watchAds = true;
        EXPECT_TRUE(Click("PayVideo"));
        EXPECT_TRUE(RunUntil([&] { return FindButton("PayVideo") == nullptr; }, 60.0f));
        watchAds = false;
        return true;
    }

    /// Which way the bus must steer to come back to the lane it started in and run along it
    /// (-1 left, 1 right, 0 neither); `steering` is the way it steers now, held until the
    /// heading is nearly right again so that the buttons do not flicker.
    int SteerBack(int steering) const {
        if (vehicle->absoluteSpeed() < kSteerSpeed) return 0;
        const engine::Vector3 forward = bus->transform()->forward();
        const float heading = std::atan2(forward.x, forward.z);  // rad, right of north positive
        const float offLane = bus->transform()->position().x - laneX;
        const float wanted = -std::clamp(offLane * kLaneGain, -kMaxHeading, kMaxHeading);
        const float error = wanted - heading;
        const float band = steering != 0 ? kHeadingBand * 0.5f : kHeadingBand;
        if (std::abs(error) < band) return 0;
        return error > 0.0f ? 1 : -1;
    }

    /// Whether a careful driver would brake now.
    bool MustBrake() {
        return vehicle && bus &&
               braking.MustBrake(bus->transform()->position(), vehicle->absoluteSpeed());
    }

    static constexpr float kStandstill = 1.0f;    ///< km/h
    static constexpr float kSteerSpeed = 5.0f;    ///< km/h below which the driver keeps straight
    static constexpr float kLaneGain = 0.05f;     ///< rad of heading per m off the lane
    static constexpr float kMaxHeading = 0.1f;    ///< rad the driver turns at most to rejoin
    static constexpr float kHeadingBand = 0.02f;  ///< rad of heading error left alone

    scenes::GameplaySceneSpec scene{0};
    testing_support::UiTestDriver pointer{world};
    engine::ScriptedInputBackend* keys = &engine::InstallScriptedInput(world);
    DataManager* data = nullptr;
    UIManager* hud = nullptr;
    BusController* bus = nullptr;
    MOTA_CarController* vehicle = nullptr;
    float laneX = 0.0f;  ///< m: the lane the bus starts in, which its routes follow north
    traffic_sense::CarefulBraking braking;
    bool watchAds = false;
    int adsShown = 0;
    int offersPaid = 0;  ///< repair or refuel offers the driver paid with a video
    const engine::FullScreenPresentation* lastAd = nullptr;
};

}  // namespace playthrough_test
