#pragma once
#include "engine/core/Ref.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the MeshFilter on its object.
class MeshRenderer : public Renderer {
  protected:
    bool GeometryBounds(Bounds& out) const override;
    bool GeometryKey(int& id, std::uint64_t& version) const override;
    bool KeptMesh(const Mesh*& mesh) const override;

  private:
    MeshFilter* Filter() const;
    mutable Ref<MeshFilter> filter_;
};

}  // namespace engine
