#pragma once

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Material;
class Transform;
}  // namespace engine

namespace scenes {

/// The city bus's customizer under its root: body paint, the three changeable wheels, four
/// decal places with three decals, a roof spoiler, two roof sirens, a blue or green underglow
/// and the performance and tuning managers. The bus's body must already stand under `root`.
void AddCityBusCustomization(engine::Transform* root);

/// The bus's decals and neons, shared by every bus and the customisation panel's buttons (a
/// button passes the material it shows).
const std::vector<std::shared_ptr<engine::Material>>& CityBusDecals();
const std::vector<std::shared_ptr<engine::Material>>& CityBusNeons();

/// A wheel model of the changeable-wheels asset: its root at the wheel's centre, the tyre's axis
/// along x.
engine::GameObject* BuildChangeableWheel(float radius, float width, float r, float g, float b);

/// Registers the wheel models named in the changeable-wheels asset.
void RegisterChangeableWheelPrefabs();

}  // namespace scenes
