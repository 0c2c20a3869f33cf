#pragma once
// Helpers the collider kinds share when they build their Bullet shapes.
#include <btBulletDynamicsCommon.h>

#include <memory>
#include <vector>

#include "engine/core/Vector3.h"

namespace engine {
class Collider;
}

namespace engine::detail {

constexpr float kShapeMargin = 0.04f;  ///< m, Bullet's default collision margin
constexpr float kPi = 3.14159265358979f;

Vector3 Abs(const Vector3& v);
float MaxComponent(const Vector3& v);
/// False, with an error line naming the collider and the value, when `v` is not finite.
bool CheckShapeFinite(const Vector3& v, const Collider& c, const char* what);
/// Convex hull of points; big point clouds are reduced first so contacts stay cheap.
std::unique_ptr<btConvexHullShape> Hull(const std::vector<Vector3>& points, const Vector3& scale);
/// m³ of the shape's own box.
float BoxVolume(const btCollisionShape& shape);

}  // namespace engine::detail
