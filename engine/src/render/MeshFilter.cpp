/*
 * Holds a filter's mesh and whether it is the filter's own. A shared mesh is cloned on the first
 * mesh() call, so edits do not reach its other users. Replacing a mesh or destroying a filter
 * advances one count common to all filters, so comparing two readings shows whether any changed.
 */
#include "engine/render/MeshFilter.h"

#include "engine/core/GameObject.h"

namespace engine {
namespace {
std::uint64_t g_assignments = 0;  // filters live on the main thread
}  // namespace

std::uint64_t MeshFilter::assignments() {
    return g_assignments;
}

MeshFilter::~MeshFilter() {
    ++g_assignments;
}

void MeshFilter::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = false;
    ++g_assignments;
}

const std::shared_ptr<Mesh>& MeshFilter::mesh() {
    if (owned_ && mesh_) return mesh_;
    if (mesh_) {
        auto copy = mesh_->Clone();
        copy->name = mesh_->name + " Instance";
        mesh_ = std::move(copy);
    } else {
        // With nothing to clone, the caller gets a new empty mesh to fill, never null.
        mesh_ = std::make_shared<Mesh>();
        mesh_->name = gameObject() ? gameObject()->name + " Mesh" : "Mesh";
    }
    owned_ = true;
    ++g_assignments;
    return mesh_;
}

void MeshFilter::SetMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    owned_ = true;
    ++g_assignments;
}

}  // namespace engine
