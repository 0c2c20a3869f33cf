/*
 * Answers questions about a renderer's geometry from the mesh of the MeshFilter beside it, which
 * is looked up on first use and then cached.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"

namespace engine {

MeshFilter* MeshRenderer::Filter() const {
    if (!filter_) filter_ = GetComponent<MeshFilter>();
    return filter_.get();
}

bool MeshRenderer::GeometryBounds(Bounds& out) const {
    MeshFilter* filter = Filter();
    if (!filter || !filter->sharedMesh()) return false;
    out = filter->sharedMesh()->bounds();
    return true;
}

// The id changes when another mesh is assigned, the version when the same mesh is edited, so both
// are needed to notice stale data.
bool MeshRenderer::GeometryKey(int& id, std::uint64_t& version) const {
    MeshFilter* filter = Filter();
    const Mesh* mesh = filter ? filter->sharedMesh().get() : nullptr;
    if (!mesh) return false;
    id = mesh->GetInstanceID();
    version = mesh->contentVersion();
    return true;
}

// Returns true even when the mesh is null.
bool MeshRenderer::KeptMesh(const Mesh*& mesh) const {
    MeshFilter* filter = Filter();
    mesh = filter ? filter->sharedMesh().get() : nullptr;
    return true;
}

}  // namespace engine
