#pragma once
#include <memory>

#include "engine/core/Vector2.h"

namespace engine {
class GameObject;
class Texture2D;
}  // namespace engine

/// The game's surfaces, painted in code the first time they are needed and shared from then
/// on: the game ships no image files.
namespace scenes::art {

enum class Surface {
    RoadLanes,  ///< asphalt across one carriageway: edge lines and a dashed centre line
    Kerb,       ///< concrete slabs
    Grass,
    BusLivery,    ///< the city bus body, every face in its own area (see BusLivery.h)
    BrickFacade,  ///< one storey of brick wall, two window bays wide
    GlassFacade,  ///< one storey of curtain wall, two panels wide
};

std::shared_ptr<engine::Texture2D> SurfaceTexture(Surface surface);

/// Gives a scenery box's material the surface, repeated `repeats` times across its top face
/// (x, z) — or its sides for a livery or a facade (u along the wall, v up). The texture carries the
/// colour, so the tint goes white.
void Dress(engine::GameObject* block, Surface surface, engine::Vector2 repeats = {1.0f, 1.0f});

}  // namespace scenes::art
