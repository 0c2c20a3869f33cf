/*
 * Turns collider dimensions and point clouds into Bullet shape data, and rejects non-finite input
 * with a log line. The functions keep no state between calls, and Hull hands its result to the
 * caller as sole owner.
 */
#include "ShapeHelpers.h"

#include <BulletCollision/CollisionShapes/btShapeHull.h>

#include <algorithm>
#include <cmath>

#include "BulletMath.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine::detail {

Vector3 Abs(const Vector3& v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}

float MaxComponent(const Vector3& v) {
    return std::max({v.x, v.y, v.z});
}

bool CheckShapeFinite(const Vector3& v, const Collider& c, const char* what) {
    if (Vector3::IsFinite(v)) return true;
    Debug::LogError(c.TypeName() + " on " + c.gameObject()->name + " has a non-finite " + what +
                    "; it takes no part");
    return false;
}

std::unique_ptr<btConvexHullShape> Hull(const std::vector<Vector3>& points, const Vector3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    // False puts off the bounding box update for each point; recalcLocalAabb does it once after
    // the loop.
    for (const Vector3& p : points) hull->addPoint(ToBt(Vector3::Scale(p, scale)), false);
    hull->recalcLocalAabb();
    if (points.size() > 64) {
        btShapeHull reduce(hull.get());
        reduce.buildHull(hull->getMargin());
        auto small = std::make_unique<btConvexHullShape>();
        for (int i = 0; i < reduce.numVertices(); ++i)
            small->addPoint(reduce.getVertexPointer()[i], false);
        small->recalcLocalAabb();
        hull = std::move(small);
    }
    // Rebuilds the point list from the hull's own corners, so interior points cost nothing in
    // later support queries.
    hull->optimizeConvexHull();
    return hull;
}

float BoxVolume(const btCollisionShape& shape) {
    btVector3 lo, hi;
    shape.getAabb(btTransform::getIdentity(), lo, hi);
    const btVector3 d = hi - lo;
    // The box includes the shape's collision margin, so a flat hull still gets some volume.
    return std::max(d.x() * d.y() * d.z(), 0.0f);
}

}  // namespace engine::detail
