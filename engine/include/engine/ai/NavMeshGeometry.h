#pragma once
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Layers.h"

namespace engine {

/// World-space triangles a navigation mesh is baked from.
struct NavMeshGeometry {
    std::vector<Vector3> vertices;  ///< m, world
    std::vector<int> triangles;     ///< three vertex indices per triangle

    /// A box of `size` around `center`, both in the space `toWorld` maps from.
    void AddBox(const Matrix4x4& toWorld, const Vector3& center, const Vector3& size);
    /// Triangles in the space `toWorld` maps from; indices out of range are skipped.
    void AddMesh(const Matrix4x4& toWorld, const std::vector<Vector3>& meshVertices,
                 const std::vector<int>& meshTriangles);
    bool empty() const { return triangles.empty(); }
    /// Box around every vertex; a zero box when there is none.
    Bounds bounds() const;

    /// The static colliders of the loaded scenes: enabled, on active objects, not triggers, on
    /// no rigid body and on a layer of `mask`. Boxes and meshes give their exact shape; other
    /// shapes stand in as their world box.
    static NavMeshGeometry FromStaticColliders(LayerMask mask = LayerMask(~0));
};

}  // namespace engine
