#pragma once
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

/// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

/// One hit of a ray, line or sphere cast. The references read empty once their target is gone,
/// so a stored hit is always safe to look at.
struct RaycastHit {
    Vector3 point;          ///< m, world position of the hit
    Vector3 normal;         ///< world surface normal at the hit, unit length
    float distance = 0.0f;  ///< m from the origin along the cast
    Ref<Collider> collider;
    Ref<Rigidbody> rigidbody;  ///< the collider's attached rigid body, if any
    Ref<Transform> transform;  ///< the rigid body's transform, else the collider's
};

}  // namespace engine
