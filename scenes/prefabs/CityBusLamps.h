#pragma once

namespace engine {
class Transform;
}

namespace scenes {

/// The city bus's lights part and its fourteen lamps (beams, brake, tail, reverse and
/// indicator lamps front and rear) under the bus root.
void AddCityBusLamps(engine::Transform* root);

}  // namespace scenes
