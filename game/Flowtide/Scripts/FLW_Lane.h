#pragma once
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include "Flowtide/Scripts/FLW_VehicleTypes.h"

class FLW_Waypoint;

/// A traffic lane: its waypoints are the objects below it, linked to each other in the scene.
class FLW_Lane : public engine::Behaviour {
  public:
    std::vector<engine::Ref<FLW_Waypoint>> waypoints;
    int laneIndex = 0;
    bool supportedLight = true;
    bool supportedMedium = true;
    bool supportedHeavy = true;
    bool supportedSedan = true;
    bool supportedTaxi = true;
    bool supportedBus = true;
    bool supportedExotic = true;
    bool supportedVan = true;
    bool supportedPolice = true;
    bool hideMiddleWaypointsGizmos = false;

    /// Renames the lane "Lane_<sibling index>", gathers its active waypoints depth first,
    /// turns, numbers and names each of them and derives their values.
    void UpdateLane();

    /// The flag of `type`; false outside the enumeration.
    bool Supports(FLW_VehicleTypes::VehicleType type) const;
};
