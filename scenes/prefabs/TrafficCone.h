#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A loose traffic cone that the wheels roll through and the body knocks over.
engine::GameObject* BuildTrafficCone();
void RegisterTrafficConePrefab();

}  // namespace scenes
