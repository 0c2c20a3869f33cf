#pragma once
#include <gtest/gtest.h>

#include <string>

#include "../AdsData/AdsTest.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "gameplay/GameplayFixture.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Scripts/BusController.h"
#include "Scripts/GameManager.h"
#include "Scripts/PassengerController.h"
#include "Scripts/Stop.h"
#include "Scripts/UIScripts/UIManager.h"
#include "_Template/Scripts/DataManager.h"

namespace gameplay_test {

/// A fresh world and profile per test with the bus route built from its scene builder, and the
/// ads service on demand; the vehicle settings the set-up writes are put back afterwards.
class GameplayTest : public ads_test::AdsTest {
  protected:
    void SetUp() override {
        AdsTest::SetUp();
        settings = MOTA_Settings::Instance();
        ASSERT_NE(settings, nullptr);
        savedMobileControls = settings->mobileControllerEnabled;
        scenes::RegisterGameplayPrefabs();
        profile = engine::GameObject::Create("Profile")->AddComponent<DataManager>();
    }
    void TearDown() override {
        settings->mobileControllerEnabled = savedMobileControls;
        engine::Time::SetTimeScale(1.0f);
        AdsTest::TearDown();
    }

    /// Builds the route as a scene load would and runs the first frame (every Start).
    void Build(scenes::GameplayRouteSpec spec = {}) {
        {
            engine::BuildScope scope;
            route = scenes::BuildGameplayRoute(spec);
        }
        TakeRoute();
        world.Frame();
    }
    /// The HUD and the selected bus of `route`, as the set-up picks it.
    void TakeRoute() {
        hud = route.hud.manager;
        if (route.buses.empty()) return;
        bus = route.buses[static_cast<size_t>(
            std::clamp(profile->SelectedCar(), 0, static_cast<int>(route.buses.size()) - 1))];
        body = bus->GetComponent<engine::Rigidbody>();
        car = bus->GetComponent<MOTA_CarController>();
    }

    /// One frame; full-screen ads that opened are counted and closed at once.
    void Step() {
        world.Frame();
        if (OnScreen().empty()) return;
        ++adsShown;
        services().CloseFullScreenContent();
    }
    void StepFor(float seconds) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-4f) Step();
    }

    /// The bus placed on a stop's trigger, run until the trigger has reported it.
    void ArriveAt(engine::GameObject* trigger) {
        const engine::Vector3 at = trigger->transform()->position();
        bus->transform()->SetPosition({at.x, at.y + 0.6f, at.z});
        for (int i = 0; i < 10 && trigger->activeSelf(); ++i) Step();
        ASSERT_FALSE(trigger->activeSelf()) << trigger->name << " never reported the bus";
        arrival = engine::Time::time();
    }
    void ArriveAt(Stop* stop) { ArriveAt(stop->gameObject()); }

    /// Frames until `seconds` of game time have passed since the arrival.
    void RunUntilSinceArrival(float seconds) {
        while (engine::Time::time() < arrival + seconds - 1e-4f) Step();
    }
    /// Frames until the controls are back after a stop, at most `seconds` of game time.
    bool RunUntilControlsBack(float seconds = 30.0f) {
        const float end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            Step();
            if (hud->BusControls->activeSelf() && !bus->isCinematicActive) return true;
        }
        return false;
    }

    std::string DoorState() {
        auto* animator = bus->BusDoor->GetComponent<engine::Animator>();
        return animator ? animator->GetCurrentAnimatorStateInfo().name : std::string();
    }
    float Capacity() const { return hud->CapacityFillImage->fillAmount(); }
    int Seated() const { return static_cast<int>(BusController::passengersInside.size()); }

    MOTA_Settings* settings = nullptr;
    bool savedMobileControls = false;
    DataManager* profile = nullptr;
    scenes::GameplayRoute route;
    UIManager* hud = nullptr;
    BusController* bus = nullptr;
    engine::Rigidbody* body = nullptr;
    MOTA_CarController* car = nullptr;
    int adsShown = 0;      ///< full-screen ads opened so far
    float arrival = 0.0f;  ///< s of game time when the last stop reported the bus
};

}  // namespace gameplay_test
