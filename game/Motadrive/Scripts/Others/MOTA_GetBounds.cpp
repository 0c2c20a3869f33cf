/*
 * Measures the renderers and meshes below an object. The size queries go through Unrotated, which
 * turns the object to identity for the measurement and restores it afterwards, so the result does
 * not depend on how the vehicle stands; the centre query reads the box as it is.
 */
#include "Motadrive/Scripts/Others/MOTA_GetBounds.h"

#include <algorithm>

#include "engine/core/Bounds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/render/RendererBounds.h"

using namespace engine;

namespace {

/// False when no renderer counts.
bool BoxOfRenderers(const Transform* obj, Bounds& out) {
    return RenderersBounds(*obj->gameObject(), out,
                           {.enabledOnly = true, .skipTrailsAndParticles = true});
}

/// Runs `measure` with `obj` unrotated, then puts its rotation back.
template <class F>
auto Unrotated(Transform* obj, F measure) {
    // A world-aligned box grows when its content turns: half-sizes of 1 and 2 turned by 45 degrees
    // give about 2.12 instead of 2. The object really is turned for the moment of the call, so
    // `measure` must return normally for the rotation to be put back.
    const Quaternion rotation = obj->rotation();
    obj->SetRotation(Quaternion::identity());
    auto result = measure();
    obj->SetRotation(rotation);
    return result;
}

}  // namespace

Vector3 MOTA_GetBounds::GetBoundsCenter(const Transform* obj) {
    Bounds box;
    return obj && BoxOfRenderers(obj, box) ? box.center : Vector3::zero();
}

float MOTA_GetBounds::MaxBoundsExtent(Transform* obj) {
    if (!obj) return 0.0f;
    return Unrotated(obj, [obj] {
        Bounds box;
        if (!BoxOfRenderers(obj, box)) return 0.0f;
        return std::max({box.extents.x, box.extents.y, box.extents.z});
    });
}

MeshFilter* MOTA_GetBounds::GetBiggestMesh(Transform* obj) {
    if (!obj) return nullptr;
    return Unrotated(obj, [obj] { return LargestMeshFilter(*obj->gameObject()); });
}
