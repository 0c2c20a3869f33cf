#pragma once

#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}

class FLW_TrafficLight;

namespace scenes {

/// What the test network is made of, for the tests and benches that drive on it.
struct TestLaneNetwork {
    engine::GameObject* lanes = nullptr;     ///< "FLW_Lanes"
    FLW_TrafficLight* crossLight = nullptr;  ///< stops the west-east road before the crossing
    FLW_TrafficLight* northLight = nullptr;  ///< stops the south-north road; opposite of crossLight
};

/// A flat 260 × 180 m tile of road, centred on `origin`, carrying the traffic test network (one-way
/// lanes, 20 m between waypoints, 50 km/h):
/// - Lane_0, a closed clockwise loop round the rectangle x −100…100, z −60…60 (relative to
/// `origin`);
/// - Lane_1, a west-east road along z = 0 across the loop, from x −100 to 80;
/// - Lane_2, a south-north road along x = 0 across the loop, from z −60 to 40, closed to buses;
/// - Lane_3, a short spur along z = 30 that leaves the loop and ends by turning onto Lane_2.
/// Lane_1 and Lane_2 cross at the origin under a pair of traffic lights. The loop turns off onto
/// Lane_1, Lane_2 and Lane_3; Lane_1 and Lane_2 lead back onto the loop at their ends.
/// The lanes wake with the surrounding build scope; the traffic scene manager refreshes them.
/// Tiles built 260 m apart along x and 180 m apart along z join into one larger road.
TestLaneNetwork BuildTestLaneNetwork(const engine::Vector3& origin = engine::Vector3::zero());

}  // namespace scenes
