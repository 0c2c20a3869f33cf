#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A spike strip across a lane that deflates the tyres rolling over it.
engine::GameObject* BuildSpikeStrip();
void RegisterSpikeStripPrefab();

}  // namespace scenes
