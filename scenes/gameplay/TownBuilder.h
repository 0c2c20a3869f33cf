#pragma once

namespace engine {
class Transform;
}

namespace scenes::town {

/// The town under `parent`: grass, the streets of the map (asphalt with its collider and
/// ground material, kerbs, dashed centre lines), buildings on the blocks between the cross
/// streets, street lamps and the sun.
void BuildTown(engine::Transform* parent);

}  // namespace scenes::town
