#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/AI/MOTA_Waypoint.h"
#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// The loop of waypoints an AI follows, in hierarchy order under the container.
class MOTA_AIWaypointsContainer : public MOTA_GenericComponent {
  public:
    std::vector<engine::Ref<MOTA_Waypoint>> waypoints;

    /// Refills `waypoints` with every waypoint under the container, inactive ones included.
    void GetAllWaypoints() {
        waypoints.clear();
        for (MOTA_Waypoint* w : GetComponentsInChildren<MOTA_Waypoint>(true))
            waypoints.push_back(w);
    }
    void Awake() override { GetAllWaypoints(); }
};
