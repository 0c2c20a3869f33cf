#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

/// One ground's skid-mark mesh: an object at the origin with a dynamic mesh and a dark,
/// see-through material whose vertex alpha is the mark's intensity.
engine::GameObject* BuildSkidmarks();
/// Registers "MOTA_Skidmarks" and gives every ground surface without a mark template or a skid
/// sound this template and a tyre sound synthesised for that surface.
void RegisterSkidmarksPrefab();

}  // namespace scenes
