#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class Minimap;
}  // namespace engine

class MOTA_UIController;
class UIManager;

namespace scenes {

/// The gameplay HUD as built, with the widgets a scene or a test reaches for.
struct GameplayHud {
    UIManager* manager = nullptr;
    engine::Button* ignition = nullptr;
    engine::Button* pause = nullptr;
    engine::Button* resume = nullptr;
    engine::Button* pauseHome = nullptr;
    engine::Button* pauseRestart = nullptr;
    engine::Button* failHome = nullptr;
    engine::Button* failRestart = nullptr;
    engine::Button* winHome = nullptr;
    engine::Button* winRestart = nullptr;
    engine::Button* missionOk = nullptr;
    engine::Button* missionOk2 = nullptr;
    MOTA_UIController* throttle = nullptr;
    MOTA_UIController* brake = nullptr;
    MOTA_UIController* steerLeft = nullptr;
    MOTA_UIController* steerRight = nullptr;
    engine::Minimap* minimap = nullptr;
};

/// The bus route's HUD on one screen-space canvas: coins, ignition, pause, the fuel, health
/// and seat gauges, the driving pedals (the controls the stop cycle hides), the minimap, the
/// stop fade, the coin effect and the mission, pause, fail and win panels, every button bound
/// to its UIManager operation. The refuel and repair offers are the prefabs "FuelOffer" and
/// "RepairOffer". Built active inside the caller's build scope.
GameplayHud BuildGameplayHud();

/// A dot on the minimap at a world position (x and z are read).
void AddMinimapMarker(const GameplayHud& hud, const engine::Vector3& world, engine::Color color);

/// Registers the refuel and repair offer canvases as prefabs.
void RegisterOfferPrefabs();

}  // namespace scenes
