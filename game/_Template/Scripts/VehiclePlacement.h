#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// Teleports `vehicle` to the position and rotation of `point` and stops it: the rigid body
/// on the vehicle's object, when there is one, keeps no velocity from where it was, and its
/// wheels no spin.
void PlaceVehicleAt(engine::GameObject& vehicle, const engine::Transform& point);
