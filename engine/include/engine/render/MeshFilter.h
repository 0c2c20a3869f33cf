#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Hands its object's renderer the mesh to draw. `sharedMesh` is the asset as assigned;
/// `mesh()` is the filter's own copy, made from the shared mesh on first access (an empty mesh
/// when there is none) and assigned in its place, so writing it changes this object only.
class MeshFilter : public Component {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);

    const std::shared_ptr<Mesh>& mesh();
    /// An assigned mesh counts as the filter's own: later reads do not copy it again.
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// Grows whenever any filter takes another mesh or goes, so a system may keep the meshes
    /// it read from filters.
    static std::uint64_t assignments();

    ~MeshFilter() override;

  private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

}  // namespace engine
