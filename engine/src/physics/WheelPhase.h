#pragma once
// The wheel phase of a step runs in two halves: every vehicle is solved on its own (on worker
// threads when the world allows it), reading the world and writing only its wheels and its own
// body's forces; then the forces on ground bodies, which vehicles may share, and the log lines
// are applied on the stepping thread in vehicle order, so the figures never depend on the
// threads.
#include <btBulletDynamicsCommon.h>

#include <cstddef>

#include "TyreModel.h"
#include "engine/core/Quaternion.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
class WheelCollider;
}  // namespace engine

namespace engine::detail {

/// Where a wheel sits on its body, in the body's pose frame: the wheel phase places it from the
/// body's simulated pose and never reads the wheel's transforms. Measured again on the stepping
/// thread once the wheel or a transform between it and its body moved locally, or the body's
/// scale changed. The check of a wheel right under its body reads the first cache line only.
struct alignas(64) WheelMount {
    /// A transform between the wheel (included) and its body (not), with its local pose when
    /// the mount was measured.
    struct Link {
        const Transform* transform = nullptr;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    static constexpr int kLinks = 4;  ///< deeper wheels are measured every step

    const WheelCollider* wheel = nullptr;  ///< the wheel measured; null: never
    int linkCount = -1;                    ///< -1: measured every step
    Link links[kLinks];
    btMatrix3x3 basis = btMatrix3x3::getIdentity();  ///< wheel object axes, scale included
    btVector3 origin{0, 0, 0};                       ///< m, the wheel object's origin
    Quaternion rotation;                             ///< of the wheel object
};

/// What a wheel's cast found, and what its solution reads of it.
struct WheelContact {
    bool valid = false;  ///< inputs usable this step
    bool grounded = false;
    Quaternion rotation;  ///< of the wheel object
    btVector3 mount{0, 0, 0}, up{0, 1, 0}, point{0, 0, 0}, normal{0, 1, 0};
    btVector3 start{0, 0, 0};  ///< of the suspension cast
    float length = 0.0f;       ///< m of the cast
    float compression = 0.0f;  ///< m
    float penetration = 0.0f;  ///< m the wheel sits below its full compression
    Collider* ground = nullptr;
    Rigidbody* groundBody = nullptr;
    float sprung = 0.0f;  ///< kg of the body this wheel carries
    // Of a wheel that drives its body this step:
    bool drives = false;
    bool pushesGround = false;  ///< the ground is a dynamic body and takes the reaction
    float load = 0.0f;          ///< N along `up`
    btVector3 forward{0, 0, 1}, side{1, 0, 0};  ///< of the tyre on the ground
    Tyre tyre;
};

/// What one wheel's solution asks of the stepping thread.
struct WheelOutcome {
    Rigidbody* groundBody = nullptr;  ///< a dynamic ground that takes the reverse of `force`
    btVector3 force{0, 0, 0};         ///< N the wheel puts on its vehicle at `at`, for the ground
    btVector3 at{0, 0, 0};            ///< m, world
    bool reportBadInput = false;
    bool reportBadForce = false;
};

/// What the wheel phase reads of a vehicle's body, copied as its solve begins.
struct VehicleBody {
    btTransform centre = btTransform::getIdentity();      ///< world frame of the centre of mass
    btMatrix3x3 invInertia = btMatrix3x3::getIdentity();  ///< world inverse inertia tensor
    btVector3 linear{0, 0, 0};                            ///< m/s
    btVector3 angular{0, 0, 0};                           ///< rad/s
    btVector3 external{0, 0, 0};      ///< m/s² of gravity and the forces applied so far
    btVector3 linearFactor{1, 1, 1};  ///< 0 on the axes the body's position is frozen on
    float invMass = 0.0f;             ///< 1/kg
    float mass = 0.0f;                ///< kg
    bool asleep = false;
    bool drives = false;  ///< awake and not kinematic: the wheels push it

    /// m/s of the body's point at `relative` from the centre of mass.
    btVector3 VelocityAt(const btVector3& relative) const {
        return linear + angular.cross(relative);
    }
    /// 1/kg: how fast the body's point at `point` (world) answers a force along `direction`.
    float ImpulseDenominator(const btVector3& point, const btVector3& direction) const {
        const btVector3 r = point - centre.getOrigin();
        return invMass + direction.dot((r.cross(direction) * invInertia).cross(r));
    }
};

/// A vehicle, where its wheels' outcomes start, its body as the phase reads it, and what its
/// wheels put on it. Neighbouring jobs may be solved on different threads: each has its own
/// cache lines.
struct alignas(64) WheelJob {
    Rigidbody* body = nullptr;
    std::size_t first = 0;
    VehicleBody vehicle;
    bool pushed = false;
    btVector3 force{0, 0, 0};   ///< N through the centre of mass, summed in wheel order
    btVector3 torque{0, 0, 0};  ///< N·m about the centre of mass, likewise
};

}  // namespace engine::detail
