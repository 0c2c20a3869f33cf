/*
 * Lays out the mode selection as a row of cards, one for each entry of levels::kModeLevels, and a
 * Back button. The index in that table is the mode number handed to the navigator on a click.
 */
#include "_Template/Scripts/UiPanelManager.h"
#include "levels/ModeLevels.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

engine::Canvas* BuildModePanel(UiPanelManager& navigator) {
    engine::Canvas* canvas = RootCanvas("ModePanel", 0);
    engine::Transform* root = canvas->transform();
    Backdrop(root);
    Label("Title", root, {0, 260}, {800, 90}, "Choose a Mode", 52);
    UiPanelManager* nav = &navigator;
    const int count = static_cast<int>(std::size(levels::kModeLevels));
    for (int mode = 0; mode < count; ++mode) {
        const char* name = levels::kModeLevels[mode].name;
        // Cards stand 300 apart from -450: modes 0 to 3 land at -450, -150, 150 and 450, so a row
        // of four is centred.
        const engine::Vector2 at{-450.0f + 300.0f * static_cast<float>(mode), 0.0f};
        // Made before its button and 20 larger each way, so it shows as a rim of 10 around the
        // card.
        engine::Image* highlight =
            Panel(std::string("Selected") + name, root, at, {260, 320}, palette::kHighlight);
        highlight->SetRaycastTarget(false);
        highlight->gameObject()->SetActive(false);
        // Pushed once per mode in table order, so the effect's index equals the mode number.
        navigator.modeSelectedEffect.emplace_back(highlight);
        Button(name, root, at, {240, 300}, name, palette::kCard, nav,
               [nav, mode] { nav->SelectMode(mode); });
    }
    Button("Back", root, {-520, -290}, {180, 70}, "Back", palette::kQuiet, nav,
           [nav] { nav->BackFunctionWithAd(); });
    return canvas;
}

}  // namespace scenes::menu
