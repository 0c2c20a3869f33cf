/*
 * Describes a capsule by centre, radius, full height and axis, and builds the matching Bullet
 * shape. Setters store the value and mark the collider, so the shape is rebuilt at the next flush.
 * LocalBounds works in unscaled local space, while BuildShape applies the scale it is given.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "ColliderState.h"
#include "ShapeHelpers.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {

using detail::Abs;
using detail::CheckShapeFinite;
using detail::kPi;
using detail::ShapeBuild;
using detail::ToBt;

void CapsuleCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    MarkShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    // The axis is used as an index into vectors, so a value outside 0 to 2 must never be stored.
    if (axis < 0 || axis > 2) {
        Debug::LogError("CapsuleCollider direction must be 0, 1 or 2; ignored on " +
                        gameObject()->name);
        return;
    }
    direction_ = axis;
    MarkShapeChanged();
}

Bounds CapsuleCollider::LocalBounds() const {
    const float r = std::abs(radius_);
    // A capsule is never shorter than its own diameter: radius 0.5 with height 0.4 becomes a
    // sphere 1 across.
    const float h = std::max(std::abs(height_), 2.0f * r);
    Vector3 size(2.0f * r, 2.0f * r, 2.0f * r);
    size[direction_] = h;
    return Bounds(center_, size);
}

void CapsuleCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (!CheckShapeFinite(center_, *this, "center") || !std::isfinite(radius_) ||
        !std::isfinite(height_))
        return;
    const Vector3 s = Abs(scale);
    // The radius follows the larger scale across the axis: along Y, scale (2, 3, 1) gives 2.
    float across = 0.0f;
    for (int i = 0; i < 3; ++i)
        if (i != direction_) across = std::max(across, s[i]);
    const float r = std::max(std::abs(radius_) * across, 1e-4f);
    const float length = std::max(std::abs(height_) * s[direction_], 2.0f * r);
    // Bullet's height leaves out the round caps: radius 0.5 and length 2 make a cylinder of 1.
    const float cylinder = length - 2.0f * r;
    if (direction_ == 0) {
        out.shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
    } else if (direction_ == 2) {
        out.shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
    } else {
        out.shape = std::make_unique<btCapsuleShape>(r, cylinder);
    }
    out.volume = kPi * r * r * cylinder + 4.0f / 3.0f * kPi * r * r * r;
    out.offset.setOrigin(ToBt(Vector3::Scale(center_, scale)));
}

}  // namespace engine
