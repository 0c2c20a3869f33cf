/*
 * Assembles a drivable route from a spec: optional HUD and road, then stations, the game manager,
 * the buses, the stops and the end points. Buses and the parent objects of stops and cities are
 * entered both in the game manager and in the returned GameplayRoute. The HUD comes first because
 * the vehicle canvas takes its pedals and the minimap markers need it; the game manager comes
 * before the buses because they are added to its list.
 */
#include "gameplay/GameplayFixture.h"

#include "gameplay/RouteStations.h"

#include <string>

#include "art/GameArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Minimap.h"
#include "prefabs/CityBus.h"
#include "prefabs/CityBusRoute.h"
#include "prefabs/Passenger.h"
#include "prefabs/PlayerCamera.h"
#include "prefabs/Scenery.h"
#include "ui/CustomizationPanel.h"
#include "ui/VehicleCanvas.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/UI/MOTA_UIController.h"
#include "Scripts/BusController.h"
#include "Scripts/GameManager.h"
#include "Scripts/Stop.h"
#include "_Template/Scripts/DataManager.h"

using namespace engine;

namespace scenes {

namespace {

constexpr float kRoadLength = 1200.0f;  ///< m
constexpr float kRoadWidth = 14.0f;     ///< m
constexpr float kBusSpacing = 8.0f;     ///< m between the parked buses of other car indices

const Color kTarmac{0.22f, 0.22f, 0.24f, 1.0f};
const Color kKerb{0.6f, 0.6f, 0.58f, 1.0f};
const Color kGrass{0.3f, 0.5f, 0.25f, 1.0f};
const Color kStopMarker{0.3f, 0.6f, 1.0f, 1.0f};
const Color kEndMarker{0.95f, 0.5f, 0.1f, 1.0f};

/// The road's top face is y = 0; it carries the first ground material of the vehicle assets.
void BuildRoad(Transform* environment) {
    // Centred at 0.4 of its length, the road runs from z = -120 to 1080, so most of it lies ahead
    // of the start at z = 0.
    GameObject* road = MakeBlock("Road", environment, {0.0f, -0.5f, kRoadLength * 0.4f},
                                 {kRoadWidth, 1.0f, kRoadLength}, kTarmac);
    art::Dress(road, art::Surface::RoadLanes, {1.0f, kRoadLength / 12.0f});  // a dash every 12 m
    auto* ground = road->AddComponent<BoxCollider>();
    // Without the asset, or with an empty friction list, the collider keeps the material it was
    // created with.
    if (MOTA_GroundMaterials* grounds = MOTA_GroundMaterials::Instance();
        grounds && !grounds->frictions.empty())
        ground->SetSharedMaterial(grounds->frictions[0].groundMaterial);
    // The sides mirror each other: the kerb covers 7 to 10 m from the centre and rises 0.1 m, and
    // the grass goes on from 10 to 50 m, its top level with the road. The offsets 1.5 and 23
    // follow from the strips' widths, so a changed width needs a changed offset.
    for (float x : {-1.0f, 1.0f}) {
        art::Dress(MakeBlock("Kerb", environment,
                             {x * (kRoadWidth * 0.5f + 1.5f), 0.05f, kRoadLength * 0.4f},
                             {3.0f, 0.1f, kRoadLength}, kKerb),
                   art::Surface::Kerb, {1.0f, kRoadLength / 3.0f});
        art::Dress(MakeBlock("Grass", environment,
                             {x * (kRoadWidth * 0.5f + 23.0f), -0.05f, kRoadLength * 0.4f},
                             {40.0f, 0.1f, kRoadLength}, kGrass),
                   art::Surface::Grass, {40.0f / 4.0f, kRoadLength / 4.0f});
    }
    GameObject* sun = GameObject::Create("Sun", environment);
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->type = LightType::Directional;
}

}  // namespace

GameplayRoute BuildGameplayRoute(const GameplayRouteSpec& spec) {
    GameplayRoute route;
    // An existing DataManager is kept, so building a second route adds no duplicate.
    if (spec.profile && !DataManager::Instance())
        GameObject::Create("DataManager")->AddComponent<DataManager>();
    if (spec.hud) {
        route.hud = BuildGameplayHud();
        // The HUD's pedals are the one set of touch controls; the canvas only switches them.
        MOTA_UIController* pedal = route.hud.throttle;
        route.vehicleCanvas =
            BuildVehicleCanvas(pedal ? pedal->transform()->parent()->gameObject() : nullptr);
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    }
    // The scene's one main camera; a vehicle scene manager built before the route hears it
    // announce itself and points it at the bus the set-up registers.
    route.camera = BuildPlayerCamera();

    GameObject* environment = GameObject::Create("Environment");
    if (spec.road) BuildRoad(environment->transform());
    PlaceRouteStations(environment->transform());
    // In the left lane just ahead of the start: driving in opens the customisation panel.
    ui::BuildCustomizationStation(environment->transform(), -4.0f, 30.0f);

    GameObject* setUpObject = GameObject::Create("GameManager");
    auto* setUp = setUpObject->AddComponent<GameManager>();
    route.gameManager = setUp;
    setUp->Environment = environment;
    const PassengerSkins skins = MakePassengerSkins();
    setUp->Passengers_BodyTextures = skins.bodies;
    setUp->Passengers_HairTextures = skins.hairs;
    setUp->MiniMap = route.hud.minimap;

    // Buses stand side by side at x = 0, 8, 16 and so on, and start inactive, so one has to be
    // activated before it can be driven. playerBuses and route.buses are filled in step, so an
    // index names the same bus in both.
    for (int i = 0; i < spec.buses; ++i) {
        GameObject* bus = BuildCityBus();
        AddBusRouteParts(bus, spec.seats);
        bus->name = "CityBus" + std::to_string(i);
        bus->transform()->SetPosition({static_cast<float>(i) * kBusSpacing, 0.6f, 0.0f});
        bus->SetActive(false);
        setUp->playerBuses.emplace_back(bus);
        route.buses.push_back(bus->GetComponent<BusController>());
    }

    GameObject* stops = GameObject::Create("BusStopsParent");
    route.busStopsParent = stops;
    setUp->BusStopsParent = stops;
    for (const BusStopSpec& stop : spec.stops) {
        route.stops.push_back(BuildBusStop(stop, stops->transform()));
        AddMinimapMarker(route.hud, stop.position, kStopMarker);
    }
    const Vector3 end{spec.endPointX, 0.0f, spec.endPointZ};
    // The end point hangs under the stops' parent, so switching that object off hides it along
    // with the stops.
    route.endPoint = BuildEndPoint("EndPoint", end, stops->transform());
    AddMinimapMarker(route.hud, end, kEndMarker);

    GameObject* cities = GameObject::Create("CityToCityObjects");
    route.cityToCityObjects = cities;
    setUp->CityToCityObjects = cities;
    // Zero or a negative nextCityZ counts as unset: the next city then lies twice as far out, so
    // an end point at z = 400 gives 800.
    const float nextCity = spec.nextCityZ > 0.0f ? spec.nextCityZ : spec.endPointZ * 2.0f;
    BuildEndPoint("NextCity", {spec.endPointX, 0.0f, nextCity}, cities->transform());
    return route;
}

// BuildGameplayRoute doesn't call this, so it has to run separately before anything instantiates
// these prefabs by name.
void RegisterGameplayPrefabs() {
    RegisterCityBusRoutePrefab();
    RegisterOfferPrefabs();
    RegisterTelemetryOverlayPrefab();
}

}  // namespace scenes
