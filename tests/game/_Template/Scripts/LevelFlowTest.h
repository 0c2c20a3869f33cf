#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "AdsData/AdPurchaseStatus.h"
#include "AdsData/AdsManager.h"
#include "AdsData/CustomTimer.h"
#include "AdsData/LoadingAds.h"
#include "StoreWorldTest.h"
#include "_Template/Scripts/CountDownTimer.h"
#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "_Template/Scripts/LevelController.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Application.h"
#include "engine/services/Analytics.h"
#include "engine/services/ServicesSystem.h"
#include "engine/ui/Button.h"
#include "levels/LevelFlowFixture.h"
#include "prefabs/CityBus.h"

namespace levels_test {

/// A line of `level` in `log` that holds `part`.
inline bool LogHas(const engine::Debug::Capture& log, engine::LogLevel level,
                   std::string_view part) {
    for (const auto& line : log.Lines())
        if (line.level == level && line.text.find(part) != std::string::npos) return true;
    return false;
}

/// What the world around the level flow holds.
struct Session {
    bool ads = true;  ///< the ads object, started up before the scene loads
    int mode = 0;
    int level = 0;
    int unlocked = 1;
    int car = 0;
    int coins = 0;
    std::vector<scenes::levels::LevelSpec> levels = scenes::levels::kLevels;
    bool cityBuses = false;  ///< the authored city bus on a flat road, not plain bodies
};

/// A fresh world and preferences store; the profile and (by default) the ads object survive
/// scene loads, as the launcher leaves them; scene 2 builds the level flow with two buses and
/// the game's five levels, scene 1 stands for the menus.
class LevelFlowTest : public testing_support::StoreWorldTest {
  protected:
    void SetUp() override {
        StoreWorldTest::SetUp();
        engine::Analytics::SetLogFile(dir.File("analytics.jsonl"));
        script.remoteConfig.values = {{"ads_on", true}, {"left_on", true}, {"right_on", true}};
    }
    void TearDown() override {
        engine::Application::SetInternetReachability(
            engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        engine::Analytics::SetLogFile("");
        StoreWorldTest::TearDown();
    }

    /// The profile and ads as `with` says, then the gameplay scene loaded and started.
    void Play(Session with = {}) {
        engine::GameObject* keep = engine::GameObject::Create("Profile");
        profile = keep->AddComponent<DataManager>();
        profile->SetSelectedMode(with.mode);
        profile->SetSelectedLevel(with.level);
        profile->SetUnlockedLevels(with.unlocked);
        profile->SetSelectedCar(with.car);
        profile->SetCoins(with.coins);
        if (with.ads) MakeAds();
        levels = with.levels;
        cityBuses = with.cityBuses;
        engine::SceneManager::AddScene(1, "Menus", [] {});
        engine::SceneManager::AddScene(2, "Gameplay", [this] { BuildGameplay(); });
        engine::SceneManager::LoadScene(2);
        world.Frame();
        world.Frame();
    }

    void BuildGameplay() {
        buses.clear();
        if (cityBuses) {
            engine::GameObject* road = engine::GameObject::Create("Road");
            road->transform()->SetPosition({0.0f, -0.5f, 0.0f});
            road->AddComponent<engine::BoxCollider>()->SetSize({400.0f, 1.0f, 400.0f});
        }
        for (const char* name : {"BusA", "BusB"}) {
            engine::GameObject* bus =
                cityBuses ? scenes::BuildCityBus() : engine::GameObject::Create(name);
            bus->name = name;
            if (!cityBuses) bus->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
            bus->SetActive(false);
            buses.push_back(bus);
        }
        scene = scenes::levels::BuildLevelFlow(buses, levels);
    }

    void MakeAds() {
        services().SetScript(script);
        {
            engine::BuildScope scope;
            engine::GameObject* root = engine::GameObject::Create("Ads");
            ads = root->AddComponent<AdsManager>();
            ads->EnableTestAds = true;
            ads->AdsSwitch = "ads_on";
            ads->leftbannerSwitch = "left_on";
            ads->rightbannerSwitch = "right_on";
            ads->timer = root->AddComponent<CustomTimer>();
            engine::GameObject* overlay = engine::GameObject::Create("Loading", root->transform());
            overlay->AddComponent<LoadingAds>()->handler = ads;
            overlay->SetActive(false);
            ads->loading = overlay;
        }
        world.RunFor(3.0f);  // start-up settles: switches read, first ads loaded
    }

    engine::ServicesSystem& services() { return world.System<engine::ServicesSystem>(); }

    static bool Shown(const engine::Canvas* panel) {
        return panel && panel->gameObject()->activeSelf() && panel->enabled();
    }
    bool Shown(int slot) const { return Shown(scene.flow->gamePanels[slot].get()); }
    /// The one panel of the flow that is up, by name, or "" when none or more than one is.
    std::string PanelUp() const {
        std::vector<const engine::Canvas*> all;
        for (const auto& panel : scene.flow->gamePanels) all.push_back(panel.get());
        all.push_back(scene.flow->congratesPanel.get());
        all.push_back(scene.flow->motivatePanel.get());
        std::string up;
        for (const engine::Canvas* panel : all) {
            if (!Shown(panel)) continue;
            if (!up.empty()) return "";
            up = panel->gameObject()->name;
        }
        return up;
    }
    /// The level flow's button with this label: the one on screen, else the first one.
    engine::Button* ButtonLabelled(std::string_view label) const {
        const std::string name = std::string(label) + "Button";
        engine::Button* first = nullptr;
        for (const auto& panel : scene.flow->gamePanels)
            for (engine::Button* button :
                 panel->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
                if (button->gameObject()->name != name) continue;
                if (button->gameObject()->activeInHierarchy()) return button;
                if (!first) first = button;
            }
        return first;
    }
    void Click(std::string_view label) {
        engine::Button* button = ButtonLabelled(label);
        ASSERT_NE(button, nullptr) << label;
        button->onClick.Invoke();
    }

    std::vector<std::string> Events() const { return engine::Analytics::loggedEvents(); }
    bool Sent(std::string_view name) const {
        const auto events = Events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    int Count(std::string_view line) const {
        const auto lines = log.Lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                              [&](const auto& l) { return l.text == line; }));
    }
    bool LogHas(engine::LogLevel level, std::string_view part) const {
        return levels_test::LogHas(log, level, part);
    }
    int Int(const engine::Ref<engine::TextBase>& text) const { return std::stoi(text->text()); }

    engine::ServiceScript script;  ///< edited by a test before Play
    DataManager* profile = nullptr;
    AdsManager* ads = nullptr;
    std::vector<engine::GameObject*> buses;
    std::vector<scenes::levels::LevelSpec> levels;  ///< what scene 2 builds
    bool cityBuses = false;
    scenes::levels::LevelFlowScene scene;
};

}  // namespace levels_test
