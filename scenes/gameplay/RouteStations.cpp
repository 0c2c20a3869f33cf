#include "gameplay/RouteStations.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "prefabs/GasStation.h"
#include "prefabs/RepairStation.h"
#include "prefabs/SpeedLimitZone.h"
#include "prefabs/SpikeStrip.h"
#include "prefabs/Teleporter.h"
#include "prefabs/TrafficCone.h"
#include "prefabs/TransportTrigger.h"

using namespace engine;

namespace scenes {

namespace {

constexpr float kLaneX = -4.5f;  ///< m, the left half of the road
/// m: the cones line the centre line, clear of both lanes: in a lane they would stop its
/// traffic for good.
constexpr float kConesX = 0.0f;

void Place(GameObject* object, Transform* environment, float z, float x = kLaneX) {
    object->transform()->SetParent(environment, false);
    object->transform()->SetLocalPosition({x, 0.0f, z});
}

}  // namespace

void PlaceRouteStations(Transform* environment) {
    Place(BuildGasStation(), environment, 150.0f);
    Place(BuildRepairStation(), environment, 190.0f);
    Place(BuildSpeedLimitZone(), environment, 240.0f);
    Place(BuildSpikeStrip(), environment, 290.0f);
    for (int i = 0; i < 4; ++i) {
        GameObject* cone = BuildTrafficCone();
        cone->name += std::to_string(i);
        Place(cone, environment, 320.0f + 4.0f * static_cast<float>(i), kConesX);
    }
    Place(BuildTransportTrigger(), environment, 360.0f);
    Place(BuildTeleporter(), environment, 440.0f);
}

}  // namespace scenes
