#include "_Template/Scripts/UiPanelManager.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

namespace {
/// The game modes by mode number.
constexpr const char* kModes[] = {"Bus Stops", "City To City", "Night Shift", "Rush Hour"};
}  // namespace

engine::Canvas* BuildModePanel(UiPanelManager& navigator) {
    engine::Canvas* canvas = RootCanvas("ModePanel", 0);
    engine::Transform* root = canvas->transform();
    Backdrop(root);
    Label("Title", root, {0, 260}, {800, 90}, "Choose a Mode", 52);
    UiPanelManager* nav = &navigator;
    const int count = static_cast<int>(std::size(kModes));
    for (int mode = 0; mode < count; ++mode) {
        const engine::Vector2 at{-450.0f + 300.0f * static_cast<float>(mode), 0.0f};
        engine::Image* highlight = Panel(std::string("Selected") + kModes[mode], root, at,
                                         {260, 320}, palette::kHighlight);
        highlight->SetRaycastTarget(false);
        highlight->gameObject()->SetActive(false);
        navigator.modeSelectedEffect.emplace_back(highlight);
        Button(kModes[mode], root, at, {240, 300}, kModes[mode], palette::kCard, nav,
               [nav, mode] { nav->SelectMode(mode); });
    }
    Button("Back", root, {-520, -290}, {180, 70}, "Back", palette::kQuiet, nav,
           [nav] { nav->BackFunctionWithAd(); });
    return canvas;
}

}  // namespace scenes::menu
