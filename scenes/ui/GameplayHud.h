#pragma once
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Button;
class GameObject;
class Minimap;
class RectTransform;
}  // namespace engine

class MOTA_UIController;
class UIManager;

namespace scenes {

class ControlsCompanions;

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
    engine::RectTransform* minimapRoads = nullptr;  ///< beneath the markers
    ControlsCompanions* controlsCompanions = nullptr;
};

/// The bus route's HUD on one screen-space canvas: coins, ignition, the fuel, health and seat
/// gauges, the driving controls (pedals and the pause, which the stop cycle hides), the
/// minimap, the stop fade, the coin effect and the mission, pause, fail and win panels, every
/// button bound to its UIManager operation. The refuel and repair offers are the prefabs
/// "FuelOffer" and "RepairOffer". Built active inside the caller's build scope.
GameplayHud BuildGameplayHud();

/// A dot on the minimap at a world position (x and z are read).
void AddMinimapMarker(const GameplayHud& hud, const engine::Vector3& world, engine::Color color);

/// A stretch of road on the minimap, beneath every marker: `centre` in world metres (x and z
/// are read), `size` its extent along x and along z, in metres.
void AddMinimapRoad(const GameplayHud& hud, const engine::Vector3& centre, engine::Vector2 size);

/// `object` is hidden while the stop cycle holds the driving controls hidden, and shown again
/// with them.
void HideDuringStops(const GameplayHud& hud, engine::GameObject* object);

/// Registers the refuel and repair offer canvases as prefabs.
void RegisterOfferPrefabs();

}  // namespace scenes
