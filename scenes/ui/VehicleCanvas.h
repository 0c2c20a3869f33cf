#pragma once
#include <vector>

namespace engine {
class Button;
class Canvas;
class Dropdown;
class GameObject;
}  // namespace engine

class MOTA_Telemetry;
class MOTA_UIManager;
class MOTA_UI_Drag;
class MOTA_UI_RebindInput;
class MOTA_UI_RebindInputReset;

namespace scenes {

/// The vehicle component's canvas as built, with the widgets a scene or a test reaches for.
struct VehicleCanvas {
    MOTA_UIManager* manager = nullptr;
    engine::Canvas* canvas = nullptr;
    /// Raises the options command: shows and hides the options panel.
    engine::Button* optionsButton = nullptr;
    engine::Button* changeCameraButton = nullptr;
    engine::Dropdown* audio = nullptr;
    engine::Dropdown* behavior = nullptr;
    engine::Dropdown* gearbox = nullptr;
    engine::Dropdown* mobileController = nullptr;
    engine::Dropdown* quality = nullptr;
    /// Opens the rebinding panel from the options panel; its back button closes it.
    engine::Button* rebindInputsButton = nullptr;
    engine::Button* rebindBack = nullptr;
    std::vector<MOTA_UI_RebindInput*> rebinds;
    /// Each binding's own button, in the order of `rebinds`: a click starts its rebind.
    std::vector<engine::Button*> rebindButtons;
    MOTA_UI_RebindInputReset* resetAll = nullptr;
    engine::Button* resetAllButton = nullptr;
    MOTA_UI_Drag* drag = nullptr;
};

/// The canvas with its dashboard (rpm needle, speed, rpm and gear texts, lamps, gauges, gear
/// buttons), the screen-wide camera drag area under it, the view and options buttons, the
/// options panel with its five dropdowns, the rebinding panel and the customisation panel.
/// `mobileControllers` is the scene's touch controls, which the manager shows and hides; the
/// canvas brings none of its own. It lies beneath the gameplay HUD. Built inside the caller's
/// build scope; the manager wakes with the scene.
VehicleCanvas BuildVehicleCanvas(engine::GameObject* mobileControllers = nullptr);

/// The dashboard part of the canvas, under `canvas`, wired into `manager`.
void BuildVehicleDashboard(engine::GameObject* canvas, MOTA_UIManager& manager,
                           VehicleCanvas& built);
/// The options panel (hidden), wired into `manager` as its settings panel.
void BuildVehicleOptionsPanel(engine::GameObject* canvas, MOTA_UIManager& manager,
                              VehicleCanvas& built);
/// The rebinding panel (hidden), one row per shown binding, and its reset-all button.
void BuildRebindPanel(engine::GameObject* canvas, MOTA_UIManager& manager, VehicleCanvas& built);

/// The telemetry overlay on a canvas of its own: four wheel rows and the vehicle's lines.
MOTA_Telemetry* BuildTelemetryOverlay();
/// The overlay as the prefab "MOTA_Telemetry", made the settings' telemetry template: the
/// vehicle scene manager places it in a scene while the settings' `useTelemetry` is on.
void RegisterTelemetryOverlayPrefab();

}  // namespace scenes
