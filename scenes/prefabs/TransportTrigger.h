#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A transport gate whose vehicle is moved to its "Target" child, 30 m ahead, keeping its speed.
engine::GameObject* BuildTransportTrigger();
void RegisterTransportTriggerPrefab();

}  // namespace scenes
