#pragma once

namespace engine {
class Transform;
}

namespace scenes {

/// The world triggers and props beside the route, on the left half of the road clear of the
/// bus's lane: gas and repair stations, a slow zone, a spike strip, cones and the two gates.
void PlaceRouteStations(engine::Transform* environment);

}  // namespace scenes
