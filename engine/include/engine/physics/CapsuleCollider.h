#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A cylinder with hemispherical ends along one local axis; `height` includes both ends.
class CapsuleCollider : public Collider {
  public:
    Vector3 center() const { return center_; }  ///< m, local
    void SetCenter(const Vector3& center);
    float radius() const { return radius_; }  ///< m
    void SetRadius(float radius);
    float height() const { return height_; }  ///< m, end to end
    void SetHeight(float height);
    /// 0 along local X, 1 along Y, 2 along Z; other values are an error line.
    int direction() const { return direction_; }
    void SetDirection(int axis);

  protected:
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override;
    Bounds LocalBounds() const override;

  private:
    Vector3 center_;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
