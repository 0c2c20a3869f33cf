#pragma once
#include "engine/core/Vector3.h"

namespace engine {
class MeshFilter;
class Transform;
}  // namespace engine

/// Renderer and mesh boxes of a vehicle object, shared by the wheels, the damage part and the
/// cameras.
class MOTA_GetBounds {
  public:
    /// Centre of the world box around every active renderer on `obj` and below, trails and
    /// particles left out; zero without one.
    static engine::Vector3 GetBoundsCenter(const engine::Transform* obj);
    /// The largest half-size of that box, taken with `obj` unrotated; 0 without renderers.
    static float MaxBoundsExtent(engine::Transform* obj);
    /// The active mesh filter on `obj` or below whose mesh box is the longest, seen with `obj`
    /// unrotated; the first one on ties, none without one.
    static engine::MeshFilter* GetBiggestMesh(engine::Transform* obj);
};
