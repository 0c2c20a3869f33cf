#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "BulletMath.h"
#include "ColliderState.h"
#include "ShapeHelpers.h"

namespace engine {

using detail::Abs;
using detail::CheckShapeFinite;
using detail::kShapeMargin;
using detail::ShapeBuild;
using detail::ToBt;

void BoxCollider::SetCenter(const Vector3& center) {
    center_ = center;
    MarkShapeChanged();
}

void BoxCollider::SetSize(const Vector3& size) {
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider::BuildShape(ShapeBuild& out, const Vector3& scale) const {
    if (!CheckShapeFinite(size_, *this, "size") || !CheckShapeFinite(center_, *this, "center"))
        return;
    const Vector3 half = Abs(Vector3::Scale(size_, scale)) * 0.5f;
    auto box = std::make_unique<btBoxShape>(ToBt(half));
    const float smallest = std::min({half.x, half.y, half.z});
    box->setMargin(std::min(kShapeMargin, std::max(smallest * 0.2f, 1e-4f)));
    out.volume = 8.0f * half.x * half.y * half.z;
    out.offset.setOrigin(ToBt(Vector3::Scale(center_, scale)));
    out.shape = std::move(box);
}

}  // namespace engine
