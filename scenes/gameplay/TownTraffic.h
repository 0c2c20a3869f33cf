#pragma once

namespace engine {
class GameObject;
}

class FLW_TrafficSpawner;

namespace scenes::town {

/// The traffic of the town: its scene manager, the lanes over the streets ("FLW_Lanes": the
/// avenue and each cross street as a two-way loop), a pair of lights at every crossing and
/// the spawner, which follows the main camera and keeps `cars` cars driving.
FLW_TrafficSpawner* BuildTownTraffic(int cars);

}  // namespace scenes::town
