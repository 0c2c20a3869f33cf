#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace detail {
struct WheelStepper;
}

/// Tyre force per unit load as a function of slip: a Hermite spline from (0, 0) rising to the
/// extremum (extremumSlip, extremumValue), then easing to the asymptote (asymptoteSlip,
/// asymptoteValue) and constant beyond, all times stiffness. Symmetric in the slip's sign.
struct WheelFrictionCurve {
    float extremumSlip = 0.4f;    ///< unitless slip of the peak, above 0
    float extremumValue = 1.0f;   ///< unitless force per newton of load at the peak
    float asymptoteSlip = 0.8f;   ///< unitless slip from which the force stays flat
    float asymptoteValue = 0.5f;  ///< unitless force per newton of load beyond asymptoteSlip
    float stiffness = 1.0f;       ///< unitless factor on the whole curve

    /// Force per newton of load at |slip|, stiffness included.
    float Evaluate(float slip) const;
    /// Slope d(Evaluate)/d|slip|, stiffness included; may be negative past the extremum.
    float Slope(float slip) const;
};

/// Spring and damper of a suspension.
struct JointSpring {
    float spring = 0.0f;  ///< N/m
    float damper = 0.0f;  ///< N·s/m
    /// [0, 1]: rest point of the spring along the travel, 0 fully extended, 1 fully compressed.
    float targetPosition = 0.0f;
};

/// The ground contact of a wheel in the last step.
struct WheelHit {
    Vector3 point;              ///< m, world contact point
    Vector3 normal;             ///< world ground normal, unit length
    Vector3 forwardDir;         ///< world rolling direction, in the ground plane, unit length
    Vector3 sidewaysDir;        ///< world, in the ground plane, toward the wheel's +X, unit
    float force = 0.0f;         ///< N of suspension force
    float forwardSlip = 0.0f;   ///< unitless, about −1..1; see WheelCollider
    float sidewaysSlip = 0.0f;  ///< unitless, about −1..1; see WheelCollider
    Ref<Collider> collider;
};

/// A wheel with suspension on the rigid body it belongs to (the nearest one among its object
/// and parents). It is not a Bullet shape: it never collides, triggers or is hit by queries.
///
/// Each physics step, before the body is integrated: a ray is cast from the mount (`center` in
/// the wheel object's space) along the object's down axis over suspensionDistance + radius.
/// The cast ignores triggers, the body's own colliders, colliders whose excludeLayers hold the
/// wheel's layer, the layers the wheel excludes and layers the collision matrix separates from
/// it. On a hit, the spring (toward targetPosition) and damper push the body along the wheel's
/// up axis at the contact point raised by forceAppPointDistance; the tyre forces act at the same
/// point, each friction curve times the load (the suspension force), kept inside the larger of
/// the two curves' peaks. Wheel spin integrates motor torque, brake torque (which holds the
/// wheel still when strong enough), the tyre's reaction and wheelDampingRate, with inertia
/// ½·mass·radius². The step is split into sub-steps as configured.
///
/// Slips, as reported in WheelHit and fed to the curves (both unitless, about −1..1):
/// - forwardSlip = (ω·radius − v_forward) / max(|v_forward|, |ω·radius|, 0.01 m/s): positive
///   when the wheel turns faster forward than the ground passes under it (wheelspin under
///   drive), negative when it turns slower (braking, locking).
/// - sidewaysSlip = v_side / max(|v_ground|, 0.01 m/s), with v_side the contact point's speed
///   over the ground along sidewaysDir (the wheel's +X in the ground plane): positive while the
///   tyre slides toward the wheel's right (+X); the tyre's side force then points to −X.
class WheelCollider : public Collider {
  public:
    Vector3 center;                      ///< m, mount point in the wheel object's space
    float radius = 0.5f;                 ///< m
    float mass = 20.0f;                  ///< kg of the wheel, for its spin inertia
    float wheelDampingRate = 0.25f;      ///< N·m per rad/s of spin
    float suspensionDistance = 0.3f;     ///< m of travel below the mount
    float forceAppPointDistance = 0.0f;  ///< m above the contact point where forces act
    JointSpring suspensionSpring{35000.0f, 4500.0f, 0.5f};  ///< N/m, N·s/m, [0, 1]
    /// Along the rolling direction; slip as forwardSlip.
    WheelFrictionCurve forwardFriction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
    /// Across it; slip as sidewaysSlip.
    WheelFrictionCurve sidewaysFriction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
    float motorTorque = 0.0f;  ///< N·m, positive drives toward the wheel's forward
    float brakeTorque = 0.0f;  ///< N·m, at least 0
    /// Degrees about the wheel's up axis; positive turns the rolling direction toward +X.
    float steerAngle = 0.0f;

    /// Touched the ground in the last step.
    bool isGrounded() const { return grounded_; }
    /// rpm of spin; positive rolls forward.
    float rpm() const;
    /// Stops the wheel's spin, as for a vehicle put down somewhere else at rest: a wheel
    /// left spinning would drive the body on from where it was placed.
    void StopSpin() { omega_ = 0.0f; }
    /// kg of the body this wheel carried in the last step.
    float sprungMass() const { return sprungMass_; }
    /// The last contact. Not grounded: false and a default record (point at the origin, no
    /// collider).
    bool GetGroundHit(WheelHit& hit) const;
    /// Centre and rotation of the visible wheel: suspension travel, steer and spin applied.
    void GetWorldPose(Vector3& position, Quaternion& rotation) const;
    /// Sub-steps per physics step for every wheel of this wheel's body: `stepsBelowThreshold`
    /// while the body is slower than speedThreshold (m/s), else `stepsAboveThreshold`. Until
    /// configured: 5 below 5 m/s and 1 above.
    void ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                  int stepsAboveThreshold);

  protected:
    bool HasShape() const override { return false; }
    void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const override {}
    Bounds LocalBounds() const override;

  private:
    friend struct detail::WheelStepper;
    friend struct PhysicsWorld::Impl;
    struct Substeps {
        float speedThreshold = 5.0f;  ///< m/s
        int below = 5;                ///< sub-steps below the threshold, 1..64
        int above = 1;                ///< sub-steps at or above it, 1..64
    };
    Substeps substeps_;
    float omega_ = 0.0f;        ///< rad/s of spin
    float spin_ = 0.0f;         ///< rad turned, for the world pose
    float compression_ = 0.0f;  ///< m of travel used
    bool grounded_ = false;
    bool reportedBadInput_ = false;
    /// N·m of brake in the last step the body was awake; easing it below wakes the body.
    float awakeBrakeTorque_ = 0.0f;
    float sprungMass_ = 0.0f;
    WheelHit hit_;
};

}  // namespace engine
