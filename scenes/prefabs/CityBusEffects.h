#pragma once

namespace engine {
class Transform;
}

namespace scenes {

/// The bus's sound part (a diesel in four layers whose pitch follows the rpm, with the other
/// vehicle sounds synthesised) and, under its add-ons holder, the exhaust behind the rear axle
/// with its smoke, flame and flame light.
void AddCityBusEffects(engine::Transform* root);

}  // namespace scenes
