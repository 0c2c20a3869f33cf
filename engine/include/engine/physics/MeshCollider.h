#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A collider from a triangle list, given as arrays because physics does not depend on the
/// renderer's mesh type (hand it the render mesh's vertices and triangles). Convex: the hull of
/// the vertices, usable on moving bodies. Not convex: the exact triangles, for static and
/// kinematic colliders only (on a dynamic body it acts as its hull, with an error line).
class MeshCollider : public Collider {
  public:
    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    /// Triangles index vertices three at a time; an index out of range or a count that is not a
    /// multiple of three is an error line and the mesh is not taken.
    void SetMesh(std::vector<Vector3> vertices, std::vector<int> triangles);
    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<int>& triangles() const { return triangles_; }

  protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;
    Bounds LocalBounds() const override;
    bool HasShape() const override { return !vertices_.empty(); }

  private:
    bool convex_ = false;
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
};

}  // namespace engine
