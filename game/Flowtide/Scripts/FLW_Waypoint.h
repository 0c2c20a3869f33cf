#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

class FLW_Lane;

/// A point of a lane. The links are authored; the distances, angles and desired speeds are
/// derived once, when the traffic scene manager wakes.
class FLW_Waypoint : public engine::Behaviour {
  public:
    engine::Vector3 waypointPosition;
    engine::Ref<FLW_Lane> connectedLane;
    engine::Ref<FLW_Waypoint> nextWaypoint;
    engine::Ref<FLW_Waypoint> previousWaypoint;
    engine::Ref<FLW_Waypoint> interConnectionWaypoint;
    int index = 0;
    bool firstWaypoint = false;
    bool lastWaypoint = false;
    float radius = 1.5f;                                   ///< m: reached within this distance
    float targetSpeed = 80.0f;                             ///< km/h on a straight stretch
    float wait = 0.0f;                                     ///< s a car stands after passing
    float desiredSpeedForNextWaypoint = 50.0f;             ///< km/h
    float desiredSpeedForInterConnectionWaypoint = 50.0f;  ///< km/h
    float distanceToNextWaypoint = 0.0f;                   ///< m
    float distanceToInterConnectionWaypoint = 0.0f;        ///< m
    float angleToNextWaypoint = 0.0f;                      ///< degrees
    float angleToInterConnectionWaypoint = 0.0f;           ///< degrees
    bool ignoreGizmos = false;

    void UpdateWaypoint();
};
