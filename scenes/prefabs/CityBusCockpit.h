#pragma once

namespace engine {
class Transform;
}

namespace scenes {

/// The driver's cockpit of the bus: a dashboard with a rev counter and a speedometer whose
/// needles and readouts follow the engine and the road speed, a steering wheel that turns with
/// the front wheels, a cabin light that comes on with the low beams, and the hood camera's
/// mount at the driver's eyes, from where the player sees them.
void AddCityBusCockpit(engine::Transform* root);

}  // namespace scenes
