/*
 * Assembles the playable town in dependency order. The route is built first, because the later
 * steps read its set-up object, HUD and buses: the town hangs under the set-up's Environment, the
 * minimap draws on the HUD, and the level flow takes both HUD and outfitted buses.
 */
#include "gameplay/GameplayScene.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "gameplay/PlayerBuses.h"
#include "gameplay/TownBuilder.h"
#include "gameplay/TownLevels.h"
#include "gameplay/TownMap.h"
#include "gameplay/TownRoute.h"
#include "gameplay/TownTraffic.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Scripts/BusController.h"
#include "Scripts/GameManager.h"

using namespace engine;

namespace scenes {

GameplayScene BuildGameplayScene(const GameplaySceneSpec& spec) {
    GameplayScene scene;
    // The vehicle component's managers come first; the set-up registers the bus again in its
    // Start whichever wakes first.
    GameObject::Create("MOTA_SceneManager")->AddComponent<MOTA_SceneManager>();
    GameObject::Create("MOTA_InputManager")->AddComponent<MOTA_InputManager>();

    scene.route = BuildGameplayRoute(town::TownRouteSpec());
    if (GameManager* setUp = scene.route.gameManager)
        if (GameObject* environment = setUp->Environment.get())
            town::BuildTown(environment->transform());
    // Minimap sizes are x by z, so a street's length goes second when it runs along z: the avenue
    // is 14 by 1100, a cross street 320 by 12.
    for (const town::Street& street : town::Streets())
        AddMinimapRoad(scene.route.hud, street.center,
                       street.alongZ ? Vector2{street.width, street.length}
                                     : Vector2{street.length, street.width});

    std::vector<GameObject*> buses;
    // The car index doubles as the garage index; TownRouteSpec asks for PlayerBusCount() buses,
    // which keeps each one in range.
    for (std::size_t i = 0; i < scene.route.buses.size(); ++i) {
        GameObject* bus = scene.route.buses[i]->gameObject();
        gameplay::OutfitPlayerBus(bus, static_cast<int>(i));
        buses.push_back(bus);
    }
    scene.levels = town::BuildTownLevelFlow(buses, scene.route.hud);
    scene.traffic = town::BuildTownTraffic(spec.trafficCars);
    return scene;
}

}  // namespace scenes
