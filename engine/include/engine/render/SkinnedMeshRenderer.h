#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws a mesh deformed by bones (figures, passengers). Headless the pose is not skinned:
/// the bounds are the mesh's, or the authored local bounds, around the root bone (or this
/// object when there is none).
class SkinnedMeshRenderer : public Renderer {
  public:
    const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    std::vector<Ref<Transform>> bones;
    Ref<Transform> rootBone;
    bool updateWhenOffscreen = false;

    /// Overrides the mesh's bounds, in the root bone's space.
    void SetLocalBounds(const Bounds& bounds);
    /// Copies the mesh as posed into `out` (the rest pose, headless).
    void BakeMesh(Mesh& out) const;

  protected:
    bool GeometryBounds(Bounds& out) const override;
    const Matrix4x4& BoundsFrame() const override;

  private:
    std::shared_ptr<Mesh> mesh_;
    Bounds authoredBounds_;
    bool hasAuthoredBounds_ = false;
};

}  // namespace engine
