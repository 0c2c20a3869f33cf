#include "gameplay/TownLevels.h"

#include <cstdio>
#include <string>

#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/TownRoute.h"
#include "ui/GameplayHud.h"
#include "ui/UiBuild.h"

#include "Scripts/UIScripts/UIManager.h"

using namespace engine;

namespace scenes::town {

namespace {
constexpr int kLevelCount = 30;           ///< the bus-stop mode's, the longest list of the menus
constexpr float kWinButtonStep = 190.0f;  ///< px between the win panel's buttons
const Color kContinueColor{0.2f, 0.7f, 0.35f, 1.0f};

/// The win panel's row: Home, Play again, Continue.
void AddContinueButton(const GameplayHud& hud, GamePlayManager* flow) {
    if (!hud.manager || !hud.winHome || !hud.winRestart || !flow) return;
    GameObject* panel = hud.manager->WinPanel.get();
    if (!panel) return;
    Transform* box = hud.winHome->transform()->parent();
    const float y = hud.winHome->GetComponent<RectTransform>()->anchoredPosition().y;
    hud.winHome->GetComponent<RectTransform>()->SetAnchoredPosition({-kWinButtonStep, y});
    hud.winRestart->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, y});
    Button* next = ui::MakeButton("Continue", box, {{0.5f, 0.0f}, {kWinButtonStep, y}, {170, 60}},
                                  kContinueColor, "Continue");
    next->onClick.AddListener(flow, [panel = Ref<GameObject>(panel), flow = Ref(flow)] {
        if (GameObject* shown = panel.get()) shown->SetActive(false);
        if (GamePlayManager* levels = flow.get()) levels->LevelComplete();
    });
}
}  // namespace

const std::vector<levels::LevelSpec>& TownLevels() {
    static const std::vector<std::string> assets = [] {
        std::vector<std::string> names;
        char name[32];
        for (int i = 1; i <= kLevelCount; ++i) {
            std::snprintf(name, sizeof(name), "Levels/Level_%02d", i);
            names.emplace_back(name);
        }
        return names;
    }();
    static const std::vector<levels::LevelSpec> levels = [] {
        std::vector<levels::LevelSpec> list;
        for (const std::string& asset : assets) list.push_back({asset.c_str(), kDepot, 0.0f});
        return list;
    }();
    return levels;
}

levels::LevelFlowScene BuildTownLevelFlow(const std::vector<GameObject*>& buses,
                                          const GameplayHud& hud) {
    // The HUD's pause is the one the player meets: it stops the clock at once.
    levels::LevelFlowScene scene = levels::BuildLevelFlow(buses, TownLevels(), !hud.pause);
    AddContinueButton(hud, scene.flow);
    // Resetting or giving up while the bus is held at a stop would pull it out mid-shot.
    const auto& panels = scene.flow->gamePanels;
    if (panels.size() > GamePlayManager::kHudPanel)
        if (Canvas* levelHud = panels[GamePlayManager::kHudPanel].get())
            for (Button* button : levelHud->GetComponentsInChildren<Button>(true))
                HideDuringStops(hud, button->gameObject());
    return scene;
}

}  // namespace scenes::town
