#pragma once
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 center() const { return center_; }  ///< m, local
    void SetCenter(const Vector3& center);
    Vector3 size() const { return size_; }  ///< m, local, before the object's scale
    void SetSize(const Vector3& size);

  protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;
    Bounds LocalBounds() const override { return Bounds(center_, size_); }

  private:
    /// Gives the built shape the new size and centre where it has one of its own: a trigger
    /// that grows and shrinks every few steps then costs no new shape or broadphase entry.
    bool ReshapeInPlace();

    Vector3 center_;
    Vector3 size_ = Vector3::one();
};

}  // namespace engine
