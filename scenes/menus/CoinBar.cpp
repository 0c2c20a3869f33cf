/*
 * Builds the coin counter at the top right of the layout and hands its amount label to the
 * navigator.
 */
#include "_Template/Scripts/UiPanelManager.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

void BuildCoinBar(UiPanelManager& navigator) {
    engine::Canvas* canvas = RootCanvas("CoinBar", 30);
    engine::Image* strip =
        Panel("Coins", canvas->transform(), {500, 320}, {240, 60}, palette::kDark);
    // Neither the strip nor the coin takes clicks, so a button of a panel beneath them stays
    // reachable.
    strip->SetRaycastTarget(false);
    engine::Image* coin =
        Panel("Coin", strip->transform(), {-85, 0}, {40, 40}, palette::kHighlight);
    coin->SetRaycastTarget(false);
    navigator.coinsUiText = Label("Amount", strip->transform(), {25, 0}, {170, 60}, "0", 32,
                                  engine::TextAnchor::MiddleLeft);
}

}  // namespace scenes::menu
