/*
 * Builds the question asked before leaving the game: a card over a full-screen backdrop, with two
 * buttons that call the navigator. The builder keeps nothing itself; the canvas it returns is for
 * the navigator to show and hide.
 */
#include "_Template/Scripts/UiPanelManager.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

engine::Canvas* BuildExitPanel(UiPanelManager& navigator) {
    engine::Canvas* canvas = RootCanvas("ExitPanel", 0);
    engine::Transform* root = canvas->transform();
    Backdrop(root);
    engine::Image* card = Panel("Card", root, {0, 0}, {560, 300}, palette::kCard);
    Label("Question", card->transform(), {0, 60}, {520, 80}, "Leave the game?", 40);
    UiPanelManager* nav = &navigator;
    Button("Yes", card->transform(), {-120, -70}, {200, 80}, "Yes", palette::kQuiet, nav,
           [nav] { nav->ExitGame(); });
    Button("No", card->transform(), {120, -70}, {200, 80}, "No", palette::kButton, nav,
           [nav] { nav->NoExit(); });
    return canvas;
}

}  // namespace scenes::menu
