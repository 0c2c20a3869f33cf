#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// One ground's skid-mark mesh: an object at the origin with a dynamic mesh and a dark,
/// see-through material whose vertex alpha is the mark's intensity.
engine::GameObject* BuildSkidmarks();
/// A puff of dust or grit, the ground particles of a skidding wheel.
engine::GameObject* BuildGroundDust();
/// Sparks for impacts and scrapes.
engine::GameObject* BuildSparks();
/// Registers "MOTA_Skidmarks", "MOTA_GroundDust" and "MOTA_Sparks" and gives every ground
/// surface without a mark template, skid sound or ground particles these templates and a tyre
/// sound synthesised for that surface.
void RegisterGroundEffects();

}  // namespace scenes
