#pragma once
#include <memory>
#include <vector>

#include "engine/ai/NavMeshBuildSettings.h"
#include "engine/ai/NavMeshGeometry.h"
#include "engine/core/Vector3.h"

namespace engine {

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

/// A path over the navigation mesh: the corners from start to end, both included.
struct NavMeshPath {
    std::vector<Vector3> corners;  ///< m, world
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;

    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    /// 0 for an invalid path, else the length along the corners.
    float Length() const;
};

/// A baked navigation mesh and the queries on it. Baked tile by tile, so a town-sized scene
/// needs no single huge voxel grid; queries reuse the buffers they keep, so a path query on a
/// warm mesh allocates nothing beyond growing `path.corners` the first time.
class NavMesh {
  public:
    NavMesh();
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    /// Replaces the mesh by one baked from `geometry`. False, with an error line, when nothing
    /// walkable came out; the mesh is then empty.
    bool Bake(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings = {});
    void Clear();
    bool empty() const;
    int tileCount() const;
    int polygonCount() const;
    const NavMeshBuildSettings& settings() const { return settings_; }

    /// The point of the mesh nearest `position` within `maxDistance` (m) sideways and
    /// `maxDistance` up and down; false when there is none.
    bool SamplePosition(const Vector3& position, Vector3& hit, float maxDistance) const;
    /// A path from `from` to `to`, each first snapped to the mesh within 2 m sideways and 4 m up
    /// and down. Partial when `to` cannot be reached (it ends at the nearest reachable point),
    /// invalid when either end is off the mesh. False for an invalid path.
    bool CalculatePath(const Vector3& from, const Vector3& to, NavMeshPath& path) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    NavMeshBuildSettings settings_;
};

}  // namespace engine
