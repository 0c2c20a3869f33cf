#pragma once
#include <array>
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {
class Mesh;
}

namespace scenes {

/// Where one face of a box lies in its texture: `min` maps to the face's first corner.
struct FaceUv {
    engine::Vector2 min{0.0f, 0.0f}, max{1.0f, 1.0f};
};

/// The faces of a box in the order +x, -x, +y, -y, +z, -z. Seen from outside, u runs along
/// -z, +z, +x, +x, +x, -x and v along +y, +y, -z, +z, +y, +y.
using BoxFaceUvs = std::array<FaceUv, 6>;

/// A box of `size` m centred on the origin whose faces are grids of cells about `cell` m wide,
/// so the mesh can be dented anywhere. Each face has its own vertices, normals pointing out,
/// and shows the whole texture.
std::shared_ptr<engine::Mesh> BuildSubdividedBox(const engine::Vector3& size, float cell);

/// The same box with each face showing its own part of one texture (an atlas).
std::shared_ptr<engine::Mesh> BuildSubdividedBox(const engine::Vector3& size, float cell,
                                                 const BoxFaceUvs& uvs);

}  // namespace scenes
