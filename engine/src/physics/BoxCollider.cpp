/*
 * Turns a box's size and centre into a Bullet box scaled by its transform. The setters first try
 * to resize the existing shape, which works for a collider with its own collision object;
 * otherwise they mark it dirty and the next flush calls BuildShape. Both routes repeat the same
 * formulas for margin, volume and offset, so a change to one belongs in the other.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "BulletMath.h"
#include "ColliderState.h"
#include "PhysicsWorldImpl.h"
#include "ShapeHelpers.h"

namespace engine {

using detail::Abs;
using detail::CheckShapeFinite;
using detail::kShapeMargin;
using detail::ShapeBuild;
using detail::ToBt;

namespace {

float MarginFor(const Vector3& half) {
    // A fifth of the thinnest half-extent caps the margin, so a thin plate is not mostly margin:
    // half (1, 0.01, 1) gives at most 0.002.
    const float smallest = std::min({half.x, half.y, half.z});
    return std::min(kShapeMargin, std::max(smallest * 0.2f, 1e-4f));
}

}  // namespace

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    if (!ReshapeInPlace()) MarkShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    if (!ReshapeInPlace()) MarkShapeChanged();
}

bool BoxCollider::ReshapeInPlace() {
    // Only a collider with its own object (a trigger or a still collider): one in a body's
    // compound also shares the body's mass, which a rebuild works out again.
    detail::ColliderState* st = detail::StateOf(this);
    if (!st || !st->registered || st->dirty || !st->object || !st->world) return false;
    auto* box = dynamic_cast<btBoxShape*>(st->build.shape.get());
    // Both checks come before any write, so a refused value leaves the live shape as it was.
    if (!box || !CheckShapeFinite(size_, *this, "size") ||
        !CheckShapeFinite(center_, *this, "center"))
        return false;
    const Vector3 half = Abs(Vector3::Scale(size_, st->scale)) * 0.5f;
    const float margin = MarginFor(half);
    box->setMargin(margin);
    // Bullet stores half-extents without the margin: half 0.5 with margin 0.01 is kept as 0.49.
    box->setImplicitShapeDimensions(ToBt(half) - btVector3(margin, margin, margin));
    st->build.volume = 8.0f * half.x * half.y * half.z;
    st->build.offset.setOrigin(ToBt(Vector3::Scale(center_, st->scale)));
    st->world->PlaceOwnObject(this);
    return true;
}

void BoxCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (!CheckShapeFinite(size_, *this, "size") || !CheckShapeFinite(center_, *this, "center"))
        return;
    const Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    box->setMargin(MarginFor(half));
    out.volume = 8.0f * half.x * half.y * half.z;
    out.offset.setOrigin(ToBt(Vector3::Scale(center_, scale)));
    out.shape = std::move(box);
}

}  // namespace engine
