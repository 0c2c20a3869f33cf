#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A gas station: a pump beside a pad that refuels the vehicle standing on it.
engine::GameObject* BuildGasStation();
void RegisterGasStationPrefab();

}  // namespace scenes
