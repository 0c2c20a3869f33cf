#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include "Flowtide/Scripts/FLW_Singleton.h"
#include "Flowtide/Scripts/FLW_VehicleGrid.h"

class FLW_CarController;
class FLW_DontSpawnAround;
class FLW_Lane;
class FLW_TrafficSpawner;
class FLW_Waypoint;

/// The traffic component's registry of the scene: lanes and waypoints as they were when it
/// woke, the enabled cars, the newest spawner and the no-spawn zones.
class FLW_SceneManager : public FLW_Singleton<FLW_SceneManager> {
  public:
    std::vector<engine::Ref<FLW_Lane>> allLanes;
    std::vector<engine::Ref<FLW_Waypoint>> allWaypoints;
    std::vector<engine::Ref<FLW_CarController>> allVehicles;
    engine::Ref<FLW_TrafficSpawner> spawner;
    std::vector<engine::Ref<FLW_DontSpawnAround>> dontSpawnArounds;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// Collects the active lanes, waypoints and zones and refreshes every lane.
    void UpdateEverything();

    /// Indices into allVehicles, in its order, of the cars that may lie within `distance`
    /// metres of `position`; the cars are sorted into squares once a frame.
    void VehiclesNear(const engine::Vector3& position, float distance,
                      std::vector<std::size_t>& out);
    /// Where the car at `index` of allVehicles stood when VehiclesNear last sorted the cars.
    const engine::Vector3& NearVehiclePosition(std::size_t index) const {
        return vehicleGrid_.PositionOf(index);
    }

    void FLW_TrafficSpawner_OnSpawnerSpawned(FLW_TrafficSpawner* newSpawner);
    void FLW_CarController_OnTrafficSpawned(FLW_CarController* newVehicle);
    void FLW_CarController_OnTrafficDeSpawned(FLW_CarController* newVehicle);
    void FLW_DontSpawnAround_OnDontSpawnAroundSpawned(FLW_DontSpawnAround* dontSpawnAround);
    void FLW_DontSpawnAround_OnDontSpawnAroundDisabled(FLW_DontSpawnAround* dontSpawnAround);

  private:
    FLW_VehicleGrid vehicleGrid_;
    std::uint64_t vehiclesVersion_ = 0;  ///< grows whenever allVehicles changes
};
