/*
 * Builds the main menu: play and store buttons on the left, a column of further actions on the
 * right. The column is laid out from a table that pairs a caption with a navigator method. The
 * store button switches the store object on directly, without going through the navigator.
 */
#include "_Template/Scripts/UiPanelManager.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"

namespace scenes::menu {

namespace {
/// The main panel's side buttons, top to bottom.
struct SideButton {
    const char* label;
    void (UiPanelManager::*action)();
};
constexpr SideButton kSideButtons[] = {
    {"Daily Reward", &UiPanelManager::OpenRewardCalendarPanel},
    {"Free Coins", &UiPanelManager::ShowRewardForCoins},
    {"Remove Ads", &UiPanelManager::ShowAdToRemoveAds},
    {"Settings", &UiPanelManager::OpenSettingPanel},
    {"Rate Us", &UiPanelManager::RateUs},
    {"More Games", &UiPanelManager::MoreGames},
};
}  // namespace

engine::Canvas* BuildMainPanel(UiPanelManager& navigator, engine::GameObject* store) {
    engine::Canvas* canvas = RootCanvas("MainPanel", 0);
    engine::Transform* root = canvas->transform();
    Backdrop(root);
    Label("Title", root, {-180, 200}, {700, 120}, "Bus Route Driver", 64);
    UiPanelManager* nav = &navigator;
    Button("Play", root, {-180, 20}, {360, 130}, "PLAY", palette::kButton, nav,
           [nav] { nav->ModeSelection(); });
    engine::Ref<engine::GameObject> storeObject = store;
    Button("Store", root, {-180, -150}, {360, 90}, "Coin Store", palette::kGood, nav,
           [storeObject] {
               // The listener is tied to the navigator, which says nothing about the store, so the
               // reference is tested at each click.
               if (storeObject) storeObject->SetActive(true);
           });
    float y = 230.0f;
    for (const SideButton& side : kSideButtons) {
        const auto action = side.action;
        Button(side.label, root, {400, y}, {300, 70}, side.label, palette::kQuiet, nav,
               [nav, action] { (nav->*action)(); });
        y -= 90.0f;
    }
    // Six rows from 230 in steps of 90 leave y at -310, so Exit sits at -320 and ends at -355,
    // just inside the layout's -360. A seventh row would push it off the screen.
    Button("Exit", root, {400, y - 10}, {300, 70}, "Exit", palette::kDark, nav,
           [nav] { nav->OpenExitPanel(); });
    return canvas;
}

}  // namespace scenes::menu
