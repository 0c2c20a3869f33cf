#pragma once
#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
class MeshFilter;
class Transform;
}  // namespace engine

/// Renderer-box helpers of the traffic component: the demo camera frames a car with
/// GetBounds, the authoring of a car's size uses the others.
class FLW_GetBounds {
  public:
    /// The world box around every enabled renderer of `obj` and below; the empty box at the
    /// origin when there is none.
    static engine::Bounds GetBounds(const engine::GameObject* obj);
    /// Centre of the box around every renderer below `obj` except trails and particles; zero
    /// without one.
    static engine::Vector3 GetBoundsCenter(const engine::Transform* obj);
    /// The largest half-size of that same box; 0 without renderers.
    static float MaxBoundsExtent(const engine::Transform* obj);
    /// The mesh filter below `obj` whose mesh box is the longest; the first one on ties.
    static engine::MeshFilter* GetBiggestMesh(const engine::Transform* obj);
    /// A local box carried into world space by `_transform`.
    static engine::Bounds TransformBounds(const engine::Transform* _transform,
                                          const engine::Bounds& _localBounds);
};
