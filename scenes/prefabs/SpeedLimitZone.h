#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A slow zone: a striped pad 30 m long that brakes a vehicle through drag.
engine::GameObject* BuildSpeedLimitZone();
void RegisterSpeedLimitZonePrefab();

}  // namespace scenes
