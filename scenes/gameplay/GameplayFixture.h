#pragma once
#include <vector>

#include "prefabs/BusStop.h"
#include "ui/GameplayHud.h"
#include "ui/VehicleCanvas.h"

namespace engine {
class GameObject;
}

class BusController;
class MOTA_Camera;
class GameManager;
class Stop;

namespace scenes {

/// What a small bus route holds.
struct GameplayRouteSpec {
    int buses = 1;   ///< player buses, one per car index; only the selected one is switched on
    int seats = 20;  ///< seated passenger models on each bus
    std::vector<BusStopSpec> stops = {{"BusStop1", "BusStop", {0.0f, 0.0f, 60.0f}, 3},
                                      {"BusStop2", "BusStop", {0.0f, 0.0f, 140.0f}, 3}};
    float endPointZ = 220.0f;  ///< m along the road
    float endPointX = 0.0f;    ///< m across it, for both ends: the lane the bus drives in
    float nextCityZ = 0.0f;    ///< m along the road to the city-to-city end; 0: twice endPointZ
    bool road = true;          ///< the straight road; off when the scene lays its own streets
    bool hud = true;
    /// A player profile is made when the run has none (the launcher's is kept otherwise).
    bool profile = true;
};

/// The parts of the built route that a scene or a test reaches for.
struct GameplayRoute {
    GameManager* gameManager = nullptr;
    std::vector<BusController*> buses;  ///< by car index, all inactive until the set-up wakes
    std::vector<Stop*> stops;
    engine::GameObject* busStopsParent = nullptr;
    engine::GameObject* cityToCityObjects = nullptr;
    engine::GameObject* endPoint = nullptr;
    GameplayHud hud;  ///< empty when built without one
    /// The vehicle component's canvas beneath the HUD (empty without a HUD).
    VehicleCanvas vehicleCanvas;
    /// The one main camera: it follows whichever player bus the scene manager registers.
    MOTA_Camera* camera = nullptr;
};

/// A flat straight road along +Z with the city buses at its start, the bus-stop route (the
/// stops with their waiting passengers and the end point), a city-to-city route, the HUD, a
/// light and the set-up object that wires them. Call inside a build scope (a scene builder is
/// one): everything wakes together when it closes.
GameplayRoute BuildGameplayRoute(const GameplayRouteSpec& spec = {});

/// Registers the prefabs the route builds from.
void RegisterGameplayPrefabs();

}  // namespace scenes
