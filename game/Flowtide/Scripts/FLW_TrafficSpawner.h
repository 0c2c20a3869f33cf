#pragma once
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include "Flowtide/Scripts/FLW_Core.h"

namespace engine {
class Camera;
class Prefab;
class Transform;
}  // namespace engine

class FLW_CarController;
class FLW_Waypoint;

/// Keeps a pool of traffic cars alive in a ring around its camera: the whole pool is built
/// once, inactive; each check places inactive cars on random waypoints of the ring, and cars
/// that leave it are switched off again. Nothing is destroyed while the spawner lives.
class FLW_TrafficSpawner : public FLW_Core {
  public:
    /// A car template (a prefab whose root carries an FLW_CarController) and its copies.
    struct TrafficVehicle {
        std::shared_ptr<engine::Prefab> trafficVehicle;
        int amount = 100;
    };

    enum class FollowType { FollowCamera = 0, ParentCamera = 1, Off = 2 };

    using onSpawnerSpawned = engine::Event<FLW_TrafficSpawner*>;

    std::vector<TrafficVehicle> trafficVehicles;
    int maximumActiveVehicles = 6;
    float radius = 300.0f;       ///< m
    float closeRadius = 150.0f;  ///< m
    bool autoCalculateCloseRadius = true;
    bool ignoreCloseRadiusOnEnable = true;
    engine::Ref<engine::Camera> mainCamera;
    bool checkMainCameraRuntime = false;
    FollowType followType = FollowType::FollowCamera;
    bool dontSpawnBehindCamera = false;
    bool disableVehiclesBehindCamera = false;
    float distanceToDisable = 50.0f;  ///< m
    std::vector<engine::Ref<FLW_CarController>> spawnedTrafficVehicles;
    engine::Ref<engine::Transform> container;
    int checkTrafficPerSecond = 1;  ///< s between two checks
    bool isNight = false;
    static inline onSpawnerSpawned OnSpawnerSpawned;
    std::vector<engine::Ref<FLW_Waypoint>> waypointsInRadius;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

    void CreateAllVehicles();
    void CheckIsNight();
    void Check();
    void GetClosestWaypoints();
    bool CheckTraffic(FLW_CarController* vehicle);
    void ActivateVehicle(FLW_CarController* activateVehicle, bool checkOtherTrafficVehicles);
    void DeactivateVehicle(FLW_CarController* activateVehicle);
    engine::Routine IgnoreCloseRadius();

  private:
    int ActiveCount() const;
    void RestoreCloseRadius();

    // What IgnoreCloseRadius overrode, so that a cut-short routine can still put it back.
    bool closeRadiusOverridden_ = false;
    float savedCloseRadius_ = 0.0f;
    bool savedAutoCalculateCloseRadius_ = true;
    engine::RoutineHandle ignoreRoutine_;
};
