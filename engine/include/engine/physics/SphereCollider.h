#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// Under a non-uniform scale the sphere takes the largest scale axis.
class SphereCollider : public Collider {
  public:
    Vector3 center() const { return center_; }  ///< m, local
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }  ///< m, before the object's scale
    void SetRadius(float radius);

  protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;
    Bounds LocalBounds() const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
};

}  // namespace engine
