#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// A 5 m delivery van of about 2.2 t, slower and softer than the small car.
engine::GameObject* BuildTrafficVan();

/// Registers it as the prefab "FLW_Van".
void RegisterTrafficVanPrefab();

}  // namespace scenes
