/*
 * Prepares the gameplay scene in two steps. Awake reads the player's choices from the profile,
 * switches on one bus and one route, and may drop optional scenery. Start then registers the bus
 * with the vehicle manager, once its listeners are awake. Missing pieces are mostly logged and
 * skipped, so the rest of the scene is still set up.
 */
#include "Scripts/GameManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Minimap.h"

#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Scripts/SelectedIndices.h"
#include "_Template/Scripts/DataManager.h"

using engine::Debug;
using engine::GameObject;

engine::Ref<GameManager> GameManager::instance;

GameManager* GameManager::Instance() {
    // Covers callers that ask before this object's Awake has run: the scene is searched once and
    // the result kept.
    if (!instance) instance = engine::Object::FindObjectOfType<GameManager>();
    return instance.get();
}

void GameManager::Awake() {
    // An instance already stored by an early Instance call is kept.
    if (!instance) instance = this;
    if (GameObject* environment = Environment.get()) environment->SetActive(true);

    dataManager = DataManager::Instance();
    if (!dataManager) Debug::LogError("GameManager: no DataManager; car 0 and mode 0 are used");
    const int selectedCar = dataManager ? dataManager->SelectedCar() : 0;
    Debug::Log(std::to_string(selectedCar));

    ActivatePlayerBus(selectedCar);
    ShowRoute(dataManager ? dataManager->SelectedMode() : 0);
    if (MOTA_Settings* settings = MOTA_Settings::Instance())
        settings->mobileControllerEnabled = true;
    else
        Debug::LogError("GameManager: no MOTA_Settings; the mobile controls stay as they are");
    Optimize();
}

void GameManager::Start() {
    // The bus announced itself when it was switched on, which may have been before the
    // vehicle scene manager woke and listened; by now every object of the scene is awake.
    GameObject* bus = playerBus.get();
    if (MOTA_CarController* car = bus ? bus->GetComponent<MOTA_CarController>() : nullptr)
        MOTA::RegisterPlayerVehicle(car);
}

void GameManager::ActivatePlayerBus(int selectedCar) {
    // The stored car number is first fitted to the list of buses; a negative result means there is
    // no entry to use, and playerBus stays as it was.
    const int index =
        SelectedIndices::Nearest(selectedCar, static_cast<int>(playerBuses.size()), "SelectedCar");
    if (index < 0) return;
    playerBus = playerBuses[static_cast<size_t>(index)];
    GameObject* bus = playerBus.get();
    if (!bus) {
        Debug::LogError("GameManager: playerBuses entry " + std::to_string(index) + " is empty");
        return;
    }
    // The engine is switched off while the bus is still inactive, so the bus does not come up with
    // it running.
    if (MOTA_CarController* car = bus->GetComponent<MOTA_CarController>())
        car->SetEngine(false);
    else
        Debug::LogError("GameManager: " + bus->name + " has no MOTA_CarController");
    bus->SetActive(true);
    if (engine::Minimap* map = MiniMap.get()) map->SetFollowTarget(bus->transform());
}

void GameManager::ShowRoute(int selectedMode) {
    // One flag drives both parents with opposite values, so the bus stops and the city-to-city
    // objects are not shown together.
    const bool cityToCity = SelectedIndices::NearestMode(selectedMode) == kSelectedModeCityToCity;
    if (GameObject* stops = BusStopsParent.get()) stops->SetActive(!cityToCity);
    if (GameObject* cities = CityToCityObjects.get()) cities->SetActive(cityToCity);
}

void GameManager::Optimize() {
    // The limit itself counts as small: 4000 MB thins the scene, 4001 MB does not.
    if (engine::SystemInfo::systemMemorySize() > kLowMemoryMegabytes) return;
    for (const auto& object : OptimizationObjects)
        if (GameObject* o = object.get()) o->SetActive(false);
}
