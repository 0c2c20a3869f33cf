#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A repair bay: a pad under a gantry that repairs the vehicle driving onto it.
engine::GameObject* BuildRepairStation();
void RegisterRepairStationPrefab();

}  // namespace scenes
