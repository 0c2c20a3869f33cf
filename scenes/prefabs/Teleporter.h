#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A teleporter gate whose vehicle is sent to its "SpawnPoint" child, 50 m ahead.
engine::GameObject* BuildTeleporter();
void RegisterTeleporterPrefab();

}  // namespace scenes
