#pragma once

namespace engine {
class Transform;
}

namespace scenes {

/// The object below `vehicle` that holds its add-ons (`MOTA_OtherAddons`), made as a direct
/// child when the vehicle has none yet.
engine::Transform* OtherAddonsHolder(engine::Transform* vehicle);

}  // namespace scenes
