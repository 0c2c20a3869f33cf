#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

/// The city bus's painted body, 2.55 × 2.8 × 12 m, as a "Body" child of `parent` whose centre
/// stands 1.75 m above it: one mesh in the livery, its material the bus's own so a tint paints
/// only this bus. The driven bus and the garage's showroom buses share it.
engine::GameObject* AddCityBusShell(engine::Transform* parent);

}  // namespace scenes
