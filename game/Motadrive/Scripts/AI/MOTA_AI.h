#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/ai/NavMeshAgent.h"
#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

class MOTA_AIBrakeZone;
class MOTA_AIWaypointsContainer;
class MOTA_Inputs;

/// Drives its vehicle instead of the player (an add-on): follows a loop of waypoints, chases or
/// follows a tagged target, steers around obstacles with five rays, backs out when stuck and
/// slows in brake zones. An AI vehicle is never the player vehicle.
class MOTA_AI : public MOTA_Component {
  public:
    enum class NavigationMode { FollowWaypoints = 0, ChaseTarget = 1, FollowTarget = 2, Off = 3 };

    engine::Ref<MOTA_AIWaypointsContainer> waypointsContainer;
    int currentWaypointIndex = 0;
    std::string targetTag = "Player";
    NavigationMode navigationMode = NavigationMode::FollowWaypoints;
    float raycastLength = 10.0f;  ///< m
    float raycastAngle = 30.0f;   ///< degrees, outer rays
    engine::LayerMask obstacleLayers = engine::LayerMask(~0);
    engine::Ref<engine::GameObject> obstacle;  ///< last obstacle hit
    bool useRaycasts = true;
    float rayInput = 0.0f;  ///< [-1, 1], steering correction from the rays
    bool raycasting = false;
    float resetTime = 0.0f;  ///< s spent nearly stopped
    bool reversingNow = false;
    float steerInput = 0.0f;      ///< [-1, 1]
    float throttleInput = 0.0f;   ///< [0, 1]
    float brakeInput = 0.0f;      ///< [0, 1]
    float handbrakeInput = 0.0f;  ///< [0, 1]
    bool limitSpeed = false;
    float maximumSpeed = 100.0f;  ///< km/h
    bool smoothedSteer = true;
    int lap = 0;
    int stopLap = 10;
    bool stopAfterLap = false;
    int totalWaypointsPassed = 0;
    int nextWaypointPassDistance = 20;  ///< m
    bool ignoreWaypointNow = false;
    int startChaseDistance = 300;   ///< m
    int startFollowDistance = 300;  ///< m
    int stopFollowDistance = 30;    ///< m
    engine::Ref<MOTA_AIBrakeZone> brakeZone;
    engine::Ref<engine::NavMeshAgent> navigator;
    engine::Ref<engine::SphereCollider> detector;
    std::vector<engine::Ref<engine::GameObject>> targetsInZone;
    engine::Ref<engine::GameObject> targetChase;

    void Stop();
    void EnteredBrakeZone(MOTA_AIBrakeZone* zone);
    void ExitedBrakeZone();
    /// 0 for an invalid path, else the length along its corners.
    static float GetPathLength(const engine::NavMeshPath& path) { return path.Length(); }

    void RegisterWith(MOTA_MainComponent& hub) override {
        MOTA_OtherAddons::Attach(hub, this, &MOTA_OtherAddons::SetAI);
    }
    void Reload() override;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider* other) override;

  private:
    void FeedMOTA();
    void CheckReset();
    void CheckTargets();
    void Navigation();
    void FixedRaycasts();
    void FollowWaypoints(float speed, float steer);
    void Chase(float speed, float steer);
    void Follow(float speed, float steer);
    /// The speed cap's throttle factor at `speed` (km/h): 1 without a cap.
    float SpeedLimitFactor(float speed) const;
    /// m ahead of the vehicle's origin where the front wheels sit.
    float FrontWheelZ();

    /// The one record the AI hands its input part, refilled every frame (no allocation).
    std::shared_ptr<MOTA_Inputs> feed_;
    std::vector<engine::RaycastHit> hits_;  ///< kept between rays
};
