#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A 4 m town hatchback of about 1.1 t with front-wheel drive.
engine::GameObject* BuildTrafficSmallCar();

/// Registers it as the prefab "FLW_SmallCar".
void RegisterTrafficSmallCarPrefab();

}  // namespace scenes
