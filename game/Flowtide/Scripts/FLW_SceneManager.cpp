/*
 * Keeps the scene's lists of lanes, waypoints, vehicles and no-spawn zones, and its current
 * spawner. Awake fills lanes, waypoints and zones by a search; between OnEnable and OnDisable,
 * event handlers keep vehicles, zones and the spawner current. The vehicle handlers also raise
 * vehiclesVersion_, which VehiclesNear hands to the grid with the frame count, so that a list
 * changed within a frame can be told from the one sorted earlier. Entries can read empty once
 * their object is destroyed, so readers must test them.
 */
#include "Flowtide/Scripts/FLW_SceneManager.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_DontSpawnAround.h"
#include "Flowtide/Scripts/FLW_Lane.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"
#include "Flowtide/Scripts/FLW_Waypoint.h"

using namespace engine;

namespace {

template <class T>
std::vector<Ref<T>> ActiveOfType() {
    std::vector<Ref<T>> out;
    for (T* found : Object::FindObjectsOfType<T>()) out.emplace_back(found);
    return out;
}

template <class T>
void EraseDead(std::vector<Ref<T>>& list) {
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

}  // namespace

void FLW_SceneManager::Awake() {
    Application::SetTargetFrameRate(100);
    UpdateEverything();
}

void FLW_SceneManager::UpdateEverything() {
    allLanes = ActiveOfType<FLW_Lane>();
    allWaypoints = ActiveOfType<FLW_Waypoint>();
    // The search also finds zones that were enabled before this object began to listen.
    // allVehicles is left as it is.
    dontSpawnArounds = ActiveOfType<FLW_DontSpawnAround>();
    for (const Ref<FLW_Lane>& lane : allLanes)
        if (lane) lane->UpdateLane();
}

void FLW_SceneManager::OnEnable() {
    // The events are static and can outlive this object, so each Add here needs its matching
    // Remove in OnDisable.
    FLW_TrafficSpawner::OnSpawnerSpawned.Add(
        this, &FLW_SceneManager::FLW_TrafficSpawner_OnSpawnerSpawned);
    FLW_CarController::OnTrafficSpawned.Add(this,
                                            &FLW_SceneManager::FLW_CarController_OnTrafficSpawned);
    FLW_CarController::OnTrafficDeSpawned.Add(
        this, &FLW_SceneManager::FLW_CarController_OnTrafficDeSpawned);
    FLW_DontSpawnAround::OnDontSpawnAroundSpawned.Add(
        this, &FLW_SceneManager::FLW_DontSpawnAround_OnDontSpawnAroundSpawned);
    FLW_DontSpawnAround::OnDontSpawnAroundDisabled.Add(
        this, &FLW_SceneManager::FLW_DontSpawnAround_OnDontSpawnAroundDisabled);
}

void FLW_SceneManager::OnDisable() {
    FLW_TrafficSpawner::OnSpawnerSpawned.Remove(
        this, &FLW_SceneManager::FLW_TrafficSpawner_OnSpawnerSpawned);
    FLW_CarController::OnTrafficSpawned.Remove(
        this, &FLW_SceneManager::FLW_CarController_OnTrafficSpawned);
    FLW_CarController::OnTrafficDeSpawned.Remove(
        this, &FLW_SceneManager::FLW_CarController_OnTrafficDeSpawned);
    FLW_DontSpawnAround::OnDontSpawnAroundSpawned.Remove(
        this, &FLW_SceneManager::FLW_DontSpawnAround_OnDontSpawnAroundSpawned);
    FLW_DontSpawnAround::OnDontSpawnAroundDisabled.Remove(
        this, &FLW_SceneManager::FLW_DontSpawnAround_OnDontSpawnAroundDisabled);
}

void FLW_SceneManager::FLW_TrafficSpawner_OnSpawnerSpawned(FLW_TrafficSpawner* newSpawner) {
    // The newest spawner wins and the old one's whole object goes. The comparison lets the same
    // spawner announce itself twice without being destroyed.
    if (FLW_TrafficSpawner* old = spawner.get(); old && old != newSpawner)
        Object::Destroy(old->gameObject());
    spawner = newSpawner;
}

void FLW_SceneManager::FLW_CarController_OnTrafficSpawned(FLW_CarController* newVehicle) {
    if (std::find(allVehicles.begin(), allVehicles.end(), newVehicle) == allVehicles.end())
        allVehicles.emplace_back(newVehicle);
    ++vehiclesVersion_;
}

void FLW_SceneManager::FLW_CarController_OnTrafficDeSpawned(FLW_CarController* newVehicle) {
    // Destroyed cars drop out too: their entries read empty.
    std::erase_if(allVehicles, [newVehicle](const Ref<FLW_CarController>& entry) {
        return !entry || entry.get() == newVehicle;
    });
    // Erasing shifts the later entries: with cars A, B and C and A gone, index 1 means C instead
    // of B, so indices from VehiclesNear must not be kept across this call.
    ++vehiclesVersion_;
}

void FLW_SceneManager::VehiclesNear(const Vector3& position, float distance,
                                    std::vector<std::size_t>& out) {
    // Refresh has to come first, since the indices Near gives must match allVehicles as it stands
    // now.
    vehicleGrid_.Refresh(allVehicles, distance, Time::frameCount(), vehiclesVersion_);
    vehicleGrid_.Near(position, out);
}

void FLW_SceneManager::FLW_DontSpawnAround_OnDontSpawnAroundSpawned(
    FLW_DontSpawnAround* dontSpawnAround) {
    EraseDead(dontSpawnArounds);
    dontSpawnArounds.emplace_back(dontSpawnAround);
}

void FLW_SceneManager::FLW_DontSpawnAround_OnDontSpawnAroundDisabled(
    FLW_DontSpawnAround* dontSpawnAround) {
    // All matches go, so a zone listed by both the search and its event leaves no entry behind.
    std::erase_if(dontSpawnArounds, [dontSpawnAround](const Ref<FLW_DontSpawnAround>& entry) {
        return !entry || entry.get() == dontSpawnAround;
    });
}
