/*
 * Measures a whole object hierarchy: one function joins the world boxes of its renderers, the
 * other picks the mesh filter with the longest mesh diagonal.
 */
#include "engine/render/RendererBounds.h"

#include "engine/core/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

bool RenderersBounds(const GameObject& root, Bounds& out, RendererBoundsFilter filter) {
    bool found = false;
    for (Renderer* renderer : root.GetComponentsInChildren<Renderer>()) {
        if (filter.enabledOnly && !renderer->enabled()) continue;
        if (filter.skipTrailsAndParticles && (dynamic_cast<TrailRenderer*>(renderer) ||
                                              dynamic_cast<ParticleSystemRenderer*>(renderer)))
            continue;
        if (!found) {
            // The first box replaces `out`; encapsulating into the caller's value would pull in
            // whatever it held. With no match `out` stays untouched.
            out = renderer->bounds();
            found = true;
        } else {
            out.Encapsulate(renderer->bounds());
        }
    }
    return found;
}

MeshFilter* LargestMeshFilter(const GameObject& root) {
    MeshFilter* biggest = nullptr;
    // Below zero so that a filter without a mesh, counted as length 0, can still be returned; on a
    // tie the first found wins.
    float longest = -1.0f;
    for (MeshFilter* filter : root.GetComponentsInChildren<MeshFilter>()) {
        const auto& mesh = filter->sharedMesh();
        const float length = mesh ? mesh->bounds().size().magnitude() : 0.0f;
        if (length > longest) {
            longest = length;
            biggest = filter;
        }
    }
    return biggest;
}

}  // namespace engine
