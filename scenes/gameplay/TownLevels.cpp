/*
 * Ties the menus' level lists to the town's buses and HUD. BuildTownLevelFlow picks the mode from
 * the profile, gets its list from TownLevels, builds the flow, then adjusts the HUD around it.
 * TownLevels hands out references into a table built once, so the lists outlive the scene.
 */
#include "gameplay/TownLevels.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <string>

#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/GamePlayManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/TownRoute.h"
#include "levels/ModeLevels.h"
#include "ui/GameplayHud.h"
#include "ui/UiBuild.h"

#include "Scripts/SelectedIndices.h"
#include "Scripts/UIScripts/UIManager.h"

using namespace engine;

namespace scenes::town {

namespace {
constexpr float kWinButtonStep = 190.0f;  ///< px between the win panel's buttons
const Color kContinueColor{0.2f, 0.7f, 0.35f, 1.0f};

/// The win panel's row: Home, Play again, Continue.
void AddContinueButton(const GameplayHud& hud, GamePlayManager* flow) {
    // A HUD lacking the manager or either win button leaves the panel as it was built.
    if (!hud.manager || !hud.winHome || !hud.winRestart || !flow) return;
    GameObject* panel = hud.manager->WinPanel.get();
    if (!panel) return;
    Transform* box = hud.winHome->transform()->parent();
    const float y = hud.winHome->GetComponent<RectTransform>()->anchoredPosition().y;
    // Only x changes: Home goes to -190, Play again to 0 and Continue to 190, all at Home's
    // height.
    hud.winHome->GetComponent<RectTransform>()->SetAnchoredPosition({-kWinButtonStep, y});
    hud.winRestart->GetComponent<RectTransform>()->SetAnchoredPosition({0.0f, y});
    Button* next = ui::MakeButton("Continue", box, {{0.5f, 0.0f}, {kWinButtonStep, y}, {170, 60}},
                                  kContinueColor, "Continue");
    // The handler holds Refs and checks them on click, as the panel or flow may be gone by then.
    // The win panel is hidden before LevelComplete brings up the result panel.
    next->onClick.AddListener(flow, [panel = Ref<GameObject>(panel), flow = Ref(flow)] {
        if (GameObject* shown = panel.get()) shown->SetActive(false);
        if (GamePlayManager* levels = flow.get()) levels->LevelComplete();
    });
}
}  // namespace

const std::vector<levels::LevelSpec>& TownLevels(int mode) {
    struct ModeList {
        std::vector<std::string> assets;
        std::vector<levels::LevelSpec> levels;
    };
    static const std::vector<ModeList> modes = [] {
        std::vector<ModeList> lists(std::size(levels::kModeLevels));
        for (std::size_t m = 0; m < lists.size(); ++m) {
            const levels::ModeLevels& spec = levels::kModeLevels[m];
            char name[64];
            for (int i = 1; i <= spec.count; ++i) {
                // Numbering starts at 1 and is padded to two digits, so the seventh level ends in
                // Level_07.
                std::snprintf(name, sizeof(name), "Levels/%s/Level_%02d", spec.folder, i);
                lists[m].assets.emplace_back(name);
            }
            // A c_str() pointer lasts only while its string stays put, and growing the vector can
            // move strings. So the names are all stored before the first pointer is taken, and
            // assets must not change afterwards.
            for (const std::string& asset : lists[m].assets)
                lists[m].levels.push_back({asset.c_str(), kDepot, 0.0f});
        }
        return lists;
    }();
    const int count = static_cast<int>(modes.size());
    return modes[static_cast<std::size_t>(SelectedIndices::Nearest(mode, count, "SelectedMode"))]
        .levels;
}

levels::LevelFlowScene BuildTownLevelFlow(const std::vector<GameObject*>& buses,
                                          const GameplayHud& hud) {
    // The HUD's pause is the one the player meets: it stops the clock at once.
    const DataManager* profile = DataManager::Instance();
    const int mode = profile ? profile->SelectedMode() : 0;
    levels::LevelFlowScene scene = levels::BuildLevelFlow(buses, TownLevels(mode), !hud.pause);
    AddContinueButton(hud, scene.flow);
    // Resetting or giving up while the bus is held at a stop would pull it out mid-shot.
    const auto& panels = scene.flow->gamePanels;
    // The HUD panel's slot may be absent or empty. Its buttons are hidden one by one, so the rest
    // of the panel stays visible during a stop.
    if (panels.size() > GamePlayManager::kHudPanel)
        if (Canvas* levelHud = panels[GamePlayManager::kHudPanel].get())
            for (Button* button : levelHud->GetComponentsInChildren<Button>(true))
                HideDuringStops(hud, button->gameObject());
    return scene;
}

}  // namespace scenes::town
