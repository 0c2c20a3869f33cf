#pragma once

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace scenes {

/// The city bus's detachable body parts (both bumpers, the middle door and the driver's door),
/// each a body of its own locked to the bus's body by a joint.
void AddCityBusBodyParts(engine::Transform* root, engine::Rigidbody* body);

}  // namespace scenes
