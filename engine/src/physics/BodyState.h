#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "ColliderState.h"
#include "WheelCandidates.h"
#include "WheelPhase.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {
class WheelCollider;
}

namespace engine::detail {

/// A body's physics state. What the wheel phase writes, on whichever thread solves the
/// vehicle, starts on a cache line of its own, so the stepping thread's passes over the bodies
/// never share a line with a solver.
struct alignas(64) BodyState {
    Rigidbody* owner = nullptr;
    PhysicsWorld::Impl* world = nullptr;
    Host host;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> colliders;                   ///< compound children, index == child index
    std::vector<Collider*> triggers;                    ///< attached triggers (own objects)
    btTransform comFrame = btTransform::getIdentity();  ///< centre of mass in the pose frame
    Vector3 autoCenterOfMass;
    Vector3 autoInertia{1.0f, 1.0f, 1.0f};
    Quaternion autoInertiaRotation;
    std::uint64_t poseVersion = 0;
    int depth = 0;
    bool inWorld = false;
    bool massDirty = true;
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 preStepVelocity;
    btTransform previousPose = btTransform::getIdentity();  ///< for interpolation
    float dampingDt = -1.0f;      ///< step the Bullet damping was converted for
    float sweepRadius = 0.0f;     ///< m; 0: never swept
    bool movedKinematic = false;  ///< a kinematic MovePosition/MoveRotation ran this step
    bool movedByGame = false;     ///< scratch of Interpolate

    alignas(64) std::vector<WheelCollider*> wheels;
    std::vector<WheelMount> wheelMounts;  ///< one per wheel, in order
    Vector3 mountScale;  ///< the body transform's lossyScale when the mounts were measured
    std::vector<WheelContact> wheelContacts;                ///< scratch of the wheel phase
    std::vector<const btCollisionObject*> wheelCandidates;  ///< likewise
    btNodeStack wheelQueryStack;                            ///< likewise
    StaticCandidates wheelStatics;  ///< what the wheels may hit of the static colliders
};

}  // namespace engine::detail
