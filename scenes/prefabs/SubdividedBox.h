#pragma once
#include <memory>

#include "engine/core/Vector3.h"

namespace engine {
class Mesh;
}

namespace scenes {

/// A box of `size` m centred on the origin whose faces are grids of cells about `cell` m wide,
/// so the mesh can be dented anywhere. Each face has its own vertices, normals pointing out.
std::shared_ptr<engine::Mesh> BuildSubdividedBox(const engine::Vector3& size, float cell);

}  // namespace scenes
