/*
 * Records a moving object's path as timed points and reports a box around them. While enabled it
 * is listed in the render system twice, as a renderer and as a trail; the second listing gets
 * Advance called on each rendered frame before culling. Disabling drops the points, so enabling
 * again starts a new trail.
 */
#include "engine/render/TrailRenderer.h"
#include "engine/core/SystemCache.h"

#include <algorithm>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("TrailRenderer.GetPosition(" + std::to_string(index) + ") on " +
                        ToString() + ": it holds " + std::to_string(positionCount()) + " points");
        return Vector3::zero();
    }
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::Clear() {
    points_.clear();
    laidAny_ = false;
}

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    if (!trails_) trails_ = SystemCache<RenderSystem>::Get();
    if (trails_) trails_->Add(this);
}

void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    if (trails_) trails_->Remove(this);
    Clear();
}

void TrailRenderer::Advance(double now) {
    // With time 5 and now 12 the cutoff is 7, and a point laid at 7 or before goes. Points are
    // appended as time passes, so the oldest stand in front.
    const double cutoff = now - static_cast<double>(time);
    auto firstLive = std::find_if(points_.begin(), points_.end(),
                                  [&](const Point& p) { return p.laid > cutoff; });
    points_.erase(points_.begin(), firstLive);
    if (!emitting) return;
    const Vector3 here = transform()->position();
    // `laidAny_` survives the expiry of the points, so an object at rest lays no new one until it
    // has moved minVertexDistance from the last.
    if (!laidAny_ || (here - lastLaid_).sqrMagnitude() >= minVertexDistance * minVertexDistance) {
        points_.push_back({here, now});
        lastLaid_ = here;
        laidAny_ = true;
    }
}

bool TrailRenderer::GeometryBounds(Bounds& out) const {
    if (points_.empty()) return false;
    const float halfWidth = std::max(startWidth, endWidth) * 0.5f;
    out = Bounds(points_.front().position, Vector3::zero());
    for (const Point& p : points_) out.Encapsulate(p.position);
    out.Expand(halfWidth * 2.0f);
    return true;
}

const Matrix4x4& TrailRenderer::BoundsFrame() const {
    // Points are already in world space, so the identity keeps the base class from moving the box
    // with the transform.
    static const Matrix4x4 world = Matrix4x4::identity();
    return world;
}

}  // namespace engine
