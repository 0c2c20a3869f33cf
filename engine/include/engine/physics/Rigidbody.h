#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Rigidbody;
namespace detail {
struct BodyState;
/// The physics module's record of a body; null until it is first enabled.
inline BodyState* StateOf(const Rigidbody* body);
}  // namespace detail

/// How AddForce-style calls read their argument.
enum class ForceMode {
    Force = 0,           ///< N, spread over the step, scaled by 1 / mass
    Impulse = 1,         ///< N·s, at once, scaled by 1 / mass
    VelocityChange = 2,  ///< m/s, at once, mass ignored
    Acceleration = 5,    ///< m/s², spread over the step, mass ignored
};

enum class RigidbodyInterpolation {
    None = 0,
    Interpolate = 1,  ///< the transform shows a blend of the last two steps between steps
    Extrapolate = 2,  ///< the transform runs ahead of the last step by the body's velocity
};

/// Freezes in world axes, combined as bits.
enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// A body moved by the physics world. Its colliders are the colliders on its object and on
/// children that have no nearer rigid body; together they form its shape. A rigid body parented
/// under another one moves on its own. The body exists while the component is enabled on an
/// active object; values written before that are kept and applied when it appears.
///
/// Non-finite forces, torques, velocities and poses never reach the simulation: they are
/// dropped with an error line.
class Rigidbody : public Behaviour {
  public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }  ///< kg
    void SetMass(float kg);
    /// 1/s: each step the velocity is divided by (1 + drag × step).
    float drag() const { return drag_; }
    void SetDrag(float drag);
    /// 1/s, the same for the angular velocity.
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    Vector3 velocity() const;  ///< m/s of the centre of mass
    void SetVelocity(const Vector3& velocity);
    Vector3 angularVelocity() const;  ///< rad/s, world axes
    void SetAngularVelocity(const Vector3& angularVelocity);

    /// m, local to the body's transform. Computed from the colliders until set.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(const Vector3& local);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;  ///< m, world
    /// kg·m² about the principal axes, which inertiaTensorRotation turns into the body's
    /// local axes. Computed from the colliders and the mass until set.
    Vector3 inertiaTensor() const;
    void SetInertiaTensor(const Vector3& tensor);
    Quaternion inertiaTensorRotation() const;
    void SetInertiaTensorRotation(const Quaternion& rotation);
    void ResetInertiaTensor();

    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    RigidbodyConstraints constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints constraints);
    void SetFreezeRotation(bool freeze);
    RigidbodyInterpolation interpolation() const { return interpolation_; }
    void SetInterpolation(RigidbodyInterpolation interpolation);
    /// rad/s; the world's defaultMaxAngularVelocity until set.
    float maxAngularVelocity() const;
    void SetMaxAngularVelocity(float radiansPerSecond);
    /// Off: the body neither collides nor touches triggers; wheels still cast.
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool detect);

    /// The simulated pose (m, world); writing it teleports the body and its transform.
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    /// Moves to the pose in the next step: a kinematic body sweeps there (and pushes what it
    /// meets with the implied velocity), a dynamic one is placed there.
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    /// The force in the body's local axes.
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    /// The force at a world point: also a torque about the centre of mass.
    void AddForceAtPosition(const Vector3& force, const Vector3& position,
                            ForceMode mode = ForceMode::Force);

    /// m/s of the body's material at a world point.
    Vector3 GetPointVelocity(const Vector3& worldPoint) const;
    /// The same for a point in the body's local space.
    Vector3 GetRelativePointVelocity(const Vector3& localPoint) const;

    void Sleep();
    void WakeUp();
    bool IsSleeping() const;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    friend detail::BodyState* detail::StateOf(const Rigidbody* body);
    bool Simulated() const;
    /// Applies structure changes waiting for the next step, so mass properties read current.
    void Refresh() const;
    /// The transform was moved since the last step: reads follow it until the step pushes it.
    bool PosePending() const;
    bool CheckFinite(const Vector3& v, const char* what) const;

    float mass_ = 1.0f;          ///< kg
    float drag_ = 0.0f;          ///< 1/s
    float angularDrag_ = 0.05f;  ///< 1/s
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool detectCollisions_ = true;
    RigidbodyConstraints constraints_ = RigidbodyConstraints::None;
    RigidbodyInterpolation interpolation_ = RigidbodyInterpolation::None;
    float maxAngularVelocity_ = -1.0f;  ///< rad/s; negative: follow the world's default
    bool customCenterOfMass_ = false;
    bool customInertia_ = false;
    Vector3 centerOfMass_;                     ///< m, local
    Vector3 inertiaTensor_{1.0f, 1.0f, 1.0f};  ///< kg·m²
    Quaternion inertiaRotation_;
    Vector3 pendingVelocity_;         ///< m/s, kept while the body is not simulated
    Vector3 pendingAngularVelocity_;  ///< rad/s, likewise
    std::unique_ptr<detail::BodyState> state_;
    PhysicsWorld* world_ = nullptr;
};

inline detail::BodyState* detail::StateOf(const Rigidbody* body) {
    return body ? body->state_.get() : nullptr;
}

}  // namespace engine
