#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

class UiPanelManager;

/// Builders of the menus scene's areas, one per file. Each panel builder returns the canvas
/// the navigator lists under the panel's number and binds its buttons to the navigator or to
/// the component it builds.
namespace scenes::menu {

engine::Canvas* BuildExitPanel(UiPanelManager& navigator);                             // panel 0
engine::Canvas* BuildMainPanel(UiPanelManager& navigator, engine::GameObject* store);  // panel 1
engine::Canvas* BuildModePanel(UiPanelManager& navigator);                             // panel 2
engine::Canvas* BuildGaragePanel(UiPanelManager& navigator);                           // panel 3
engine::Canvas* BuildLevelPanel(UiPanelManager& navigator);                            // panel 4
engine::Canvas* BuildSettingsPanel(UiPanelManager& navigator);                         // panel 5
engine::Canvas* BuildLoadingPanel();  // the last one

/// The coin counter over every panel.
void BuildCoinBar(UiPanelManager& navigator);
/// The coin-pack store; returns its canvas object, hidden until the main panel opens it.
engine::GameObject* BuildStore();
/// The daily reward's canvas with its seven days.
void BuildDailyReward();
/// The message popup over everything.
void BuildMessagePopup();

}  // namespace scenes::menu
