#pragma once
#include <string>

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class Stop;

namespace scenes {

/// One stop of a bus route, as a scene places it on the road.
struct BusStopSpec {
    std::string name = "BusStop";
    const char* tag = "BusStop";  ///< "BusStop" or "BusStop2"
    engine::Vector3 position;     ///< m; where the bus is set down
    int waiting = 3;              ///< passengers waiting there
};

/// A stop's group: the trigger the bus drives into (its pose is where the bus is set down)
/// with the `Stop` that lists the waiting passengers, a shelter on the kerb and the passengers
/// standing beside it, facing the road. Built under `parent`.
Stop* BuildBusStop(const BusStopSpec& spec, engine::Transform* parent);

/// The route's end: a trigger tagged "EndPoint" across the road under an arch.
engine::GameObject* BuildEndPoint(const std::string& name, const engine::Vector3& position,
                                  engine::Transform* parent);

}  // namespace scenes
