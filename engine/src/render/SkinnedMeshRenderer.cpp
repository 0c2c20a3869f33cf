/*
 * Supplies a skinned mesh's bounds to the base renderer and copies its mesh data out on request.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Debug.h"

namespace engine {

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) {
    authoredBounds_ = bounds;
    hasAuthoredBounds_ = true;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    if (!mesh_) {
        Debug::LogError("SkinnedMeshRenderer.BakeMesh on " + ToString() + ": no mesh to bake");
        return;
    }
    if (!mesh_->isReadable()) {
        mesh_->vertices();  // reports the refusal
        return;
    }
    // Cleared after both refusals, so a refused bake leaves `out` as it was; triangles go in last
    // because they index the vertices.
    out.Clear();
    out.SetVertices(mesh_->vertices());
    out.SetNormals(mesh_->normals());
    out.SetTangents(mesh_->tangents());
    out.SetColors(mesh_->colors());
    out.SetUV(mesh_->uv());
    out.SetTriangles(mesh_->triangles());
}

bool SkinnedMeshRenderer::GeometryBounds(Bounds& out) const {
    // Authored bounds win over the mesh's own and work even without a mesh.
    if (hasAuthoredBounds_) {
        out = authoredBounds_;
        return true;
    }
    if (!mesh_) return false;
    out = mesh_->bounds();
    return true;
}

const Matrix4x4& SkinnedMeshRenderer::BoundsFrame() const {
    // With a root bone set, the box is placed by that bone's matrix, not the renderer's own.
    if (Transform* root = rootBone.get()) return root->localToWorldMatrix();
    return Renderer::BoundsFrame();
}

}  // namespace engine
