#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "GameScenes.h"
#include "MenuWorldTest.h"
#include "Scripts/BusController.h"
#include "UiTestDriver.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/GameplayScene.h"

namespace playthrough_test {

/// The whole game from the launcher on a fresh data directory, played through its buttons
/// and keys; full-screen ads that open are closed as a player would.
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
    void Step() {
        world.Frame();
        auto& services = world.System<engine::ServicesSystem>();
        if (services.fullScreenContent()) {
            ++adsShown;
            services.CloseFullScreenContent();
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

    /// Holds the HUD's throttle pedal down until `done` holds, at most `seconds` of real time.
    template <class F>
    bool DriveUntil(F done, float seconds) {
        engine::Button* throttle = FindButton("Throttle");
        if (!throttle) return false;
        pointer.Press(testing_support::UiTestDriver::CentreOf(throttle->rectTransform()));
        const bool reached = RunUntil(done, seconds);
        pointer.Release();
        return reached;
    }

    scenes::GameplaySceneSpec scene;
    testing_support::UiTestDriver pointer{world};
    engine::ScriptedInputBackend& keys = engine::InstallScriptedInput(world);
    int adsShown = 0;
};

}  // namespace playthrough_test
