#include "_Template/Scripts/UiPanelManager.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

engine::Canvas* BuildSettingsPanel(UiPanelManager& navigator) {
    engine::Canvas* canvas = RootCanvas("SettingsPanel", 10);
    engine::Transform* root = canvas->transform();
    Backdrop(root, {0.0f, 0.0f, 0.0f, 0.6f});
    engine::Image* card = Panel("Card", root, {0, 0}, {640, 420}, palette::kCard);
    Label("Title", card->transform(), {0, 150}, {600, 80}, "Settings", 44);
    UiPanelManager* nav = &navigator;
    Button("Close", card->transform(), {0, -150}, {220, 70}, "Close", palette::kButton, nav,
           [nav] { nav->CloseSettingPanel(); });
    return canvas;
}

}  // namespace scenes::menu
