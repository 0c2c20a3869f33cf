/*
 * Holds a sphere's dimensions and turns them into a Bullet shape. The setters store a value and
 * report the change through MarkShapeChanged; BuildShape later reads the stored values and fills
 * the ShapeBuild, or leaves its shape null when one is not finite.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "ColliderState.h"
#include "ShapeHelpers.h"

namespace engine {

using detail::Abs;
using detail::CheckShapeFinite;
using detail::kPi;
using detail::MaxComponent;
using detail::ShapeBuild;
using detail::ToBt;

void SphereCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    MarkShapeChanged();
}

Bounds SphereCollider::LocalBounds() const {
    const float d = std::abs(radius_) * 2.0f;
    return Bounds(center_, Vector3(d, d, d));
}

void SphereCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (!CheckShapeFinite(center_, *this, "center") || !std::isfinite(radius_)) return;
    // The largest scale axis wins because the sphere must stay round: radius 2 with scale (1,
    // -1.5, 1) gives 3.
    const float r = std::max(std::abs(radius_) * MaxComponent(Abs(scale)), 1e-4f);
    out.shape = std::make_unique<btSphereShape>(r);
    out.volume = 4.0f / 3.0f * kPi * r * r * r;
    out.offset.setOrigin(ToBt(Vector3::Scale(center_, scale)));
}

}  // namespace engine
