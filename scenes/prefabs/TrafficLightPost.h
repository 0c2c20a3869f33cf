#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A traffic light standing on its stop line: the object sits in the middle of the lane facing
/// the cars it stops, carries the 4 m wide stop box and, on a pole 2.8 m to its right, the red,
/// yellow and green lamps with their light sources. Built active.
engine::GameObject* BuildTrafficLightPost();

/// Registers it as the prefab "FLW_TrafficLight".
void RegisterTrafficLightPostPrefab();

}  // namespace scenes
