/*
 * Measures objects by the boxes of their renderers. GetBounds counts enabled renderers only, while
 * GetBoundsCenter and MaxBoundsExtent share BoxOfRenderers, which leaves out trails and particles
 * instead. In these three a null object, or one without a counted renderer, gives an empty or zero
 * result.
 */
#include "Flowtide/Scripts/FLW_GetBounds.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererBounds.h"

using namespace engine;

namespace {

/// False when no renderer counts.
bool BoxOfRenderers(const Transform* obj, Bounds& out) {
    return RenderersBounds(*obj->gameObject(), out, {.skipTrailsAndParticles = true});
}

}  // namespace

Bounds FLW_GetBounds::GetBounds(const GameObject* obj) {
    Bounds box;
    if (!obj || !RenderersBounds(*obj, box, {.enabledOnly = true})) return Bounds();
    return box;
}

Vector3 FLW_GetBounds::GetBoundsCenter(const Transform* obj) {
    Bounds box;
    return obj && BoxOfRenderers(obj, box) ? box.center : Vector3::zero();
}

float FLW_GetBounds::MaxBoundsExtent(const Transform* obj) {
    Bounds box;
    if (!obj || !BoxOfRenderers(obj, box)) return 0.0f;
    return std::max({box.extents.x, box.extents.y, box.extents.z});
}

MeshFilter* FLW_GetBounds::GetBiggestMesh(const Transform* obj) {
    return obj ? LargestMeshFilter(*obj->gameObject()) : nullptr;
}

Bounds FLW_GetBounds::TransformBounds(const Transform* _transform, const Bounds& _localBounds) {
    if (!_transform) return _localBounds;
    const Vector3 center = _transform->TransformPoint(_localBounds.center);
    const Vector3 x = _transform->TransformVector({_localBounds.extents.x, 0.0f, 0.0f});
    const Vector3 y = _transform->TransformVector({0.0f, _localBounds.extents.y, 0.0f});
    const Vector3 z = _transform->TransformVector({0.0f, 0.0f, _localBounds.extents.z});
    // Each half axis is carried over as a vector, and the absolute parts are summed so that the
    // axis-aligned box still holds the turned one. Half-sizes of 1, 1 and 2 turned 45 degrees
    // about y give 0.71 + 1.41 = 2.12 along x and z, and 1 along y.
    const Vector3 extents{std::abs(x.x) + std::abs(y.x) + std::abs(z.x),
                          std::abs(x.y) + std::abs(y.y) + std::abs(z.y),
                          std::abs(x.z) + std::abs(y.z) + std::abs(z.z)};
    return Bounds(center, extents * 2.0f);
}
