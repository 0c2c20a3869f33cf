/*
 * Tells which vehicle types a lane supports and rebuilds the lane's waypoint data. UpdateLane
 * takes the lane's number from its place among its siblings, gathers the waypoints afresh and sets
 * up each one before calling its UpdateWaypoint, which therefore finds position, heading, index
 * and end flags in place. FLW_SceneManager runs it for the lanes it collects, so names given by
 * hand are overwritten.
 */
#include "Flowtide/Scripts/FLW_Lane.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Flowtide/Scripts/FLW_Waypoint.h"

using namespace engine;

bool FLW_Lane::Supports(FLW_VehicleTypes::VehicleType type) const {
    using VT = FLW_VehicleTypes::VehicleType;
    switch (type) {
        case VT::Light:
            return supportedLight;
        case VT::Medium:
            return supportedMedium;
        case VT::Heavy:
            return supportedHeavy;
        case VT::Sedan:
            return supportedSedan;
        case VT::Taxi:
            return supportedTaxi;
        case VT::Bus:
            return supportedBus;
        case VT::Exotic:
            return supportedExotic;
        case VT::Van:
            return supportedVan;
        case VT::Police:
            return supportedPolice;
    }
    return false;
}

void FLW_Lane::UpdateLane() {
    laneIndex = transform()->GetSiblingIndex();
    gameObject()->name = "Lane_" + std::to_string(laneIndex);

    waypoints.clear();
    for (FLW_Waypoint* waypoint : gameObject()->GetComponentsInChildren<FLW_Waypoint>())
        waypoints.emplace_back(waypoint);

    const int count = static_cast<int>(waypoints.size());
    for (int i = 0; i < count; ++i) {
        FLW_Waypoint* waypoint = waypoints[static_cast<size_t>(i)].get();
        Transform* t = waypoint->transform();
        waypoint->waypointPosition = t->position();
        if (waypoint->nextWaypoint && waypoint->firstWaypoint)
            t->LookAt(waypoint->nextWaypoint->transform());
        // This turn replaces the one above, so a middle waypoint's heading continues the segment
        // that led to it, while a first waypoint with no previous link keeps facing the next.
        if (waypoint->previousWaypoint) {
            // Looking back at the previous point and turning round faces the direction of travel.
            t->LookAt(waypoint->previousWaypoint->transform());
            t->Rotate(0.0f, 180.0f, 0.0f, Space::Self);
        }
        waypoint->index = t->GetSiblingIndex();
        // With 4 waypoints, index 0 is the first, 3 the last, and 1 and 2 are neither. A lone
        // waypoint is only the first, since the count > 1 tests keep it from becoming the last as
        // well.
        if (waypoint->index == 0) {
            waypoint->firstWaypoint = true;
            waypoint->lastWaypoint = false;
        }
        if (count > 1 && waypoint->index + 1 == count) {
            waypoint->firstWaypoint = false;
            waypoint->lastWaypoint = true;
        }
        if (count > 1 && waypoint->index != 0 && waypoint->index + 1 != count) {
            waypoint->firstWaypoint = false;
            waypoint->lastWaypoint = false;
        }
        waypoint->ignoreGizmos = hideMiddleWaypointsGizmos && i != 0 && i != count - 1;
        waypoint->gameObject()->name = "Waypoint" + std::to_string(i);
        waypoint->UpdateWaypoint();
    }
}
