#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;

struct ContactPoint {
    Vector3 point;            ///< m, world position
    Vector3 normal;           ///< world, unit, pointing from the other collider toward this one
    float separation = 0.0f;  ///< m; negative while the shapes overlap
    Ref<Collider> thisCollider;
    Ref<Collider> otherCollider;
};

/// What a behaviour learns about a contact pair. Every field describes the OTHER side, seen
/// from the receiving collider.
class Collision {
  public:
    Ref<Collider> collider;      ///< the other collider
    Ref<GameObject> gameObject;  ///< the other collider's object
    Ref<Rigidbody> rigidbody;    ///< the other collider's rigid body, if any
    Ref<Transform> transform;    ///< the other rigid body's transform, else its collider's
    /// m/s: velocity of the other side minus this side's, as they were before the step that
    /// reported the contact (so an impact reports its closing speed, not the rebound).
    Vector3 relativeVelocity;
    /// N·s: the total impulse the solver applied to this side in the step.
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    /// Out of range: an error line and a default contact.
    ContactPoint GetContact(int index) const;
};

}  // namespace engine
