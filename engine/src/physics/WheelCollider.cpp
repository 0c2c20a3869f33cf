/*
 * Reports a wheel's pose, speed and ground contact from the state WheelStepper stored on it, so
 * the answers date from its last solve. Sub-step settings flow the other way: they are stored here
 * and read when the tyre input is prepared.
 */
#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "FrictionCurveShape.h"
#include "PhysicsWorldImpl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

float WheelFrictionCurve::Evaluate(float slip) const {
    return detail::CurvePoints(*this).Value(slip);
}

float WheelFrictionCurve::Slope(float slip) const {
    return detail::CurvePoints(*this).Slope(slip);
}

Bounds WheelCollider::LocalBounds() const {
    const float d = std::abs(radius) * 2.0f;
    Vector3 c = center;
    // The wheel hangs below its centre by the travel not yet compressed: 0.3 of travel with 0.1
    // compressed lowers it by 0.2.
    c.y -= suspensionDistance - compression_;
    return Bounds(c, Vector3(d, d, d));
}

float WheelCollider::rpm() const {
    return omega_ * 60.0f / (2.0f * Mathf::PI);
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (!grounded_) {
        hit = WheelHit{};
        return false;
    }
    hit = hit_;
    return true;
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
    const Transform* t = transform();
    const Quaternion mount = t->rotation();
    const float extension = std::max(suspensionDistance, 0.0f) - compression_;
    // Only the centre goes through the full transform; the extension uses the rotation alone, so
    // scale does not stretch it, just as the suspension cast's length is unscaled.
    position = t->TransformPoint(center) - (mount * Vector3::up()) * extension;
    // The rightmost turn applies first: the wheel rolls about its axle, then steering swings the
    // axle.
    rotation = mount * Quaternion::AngleAxis(steerAngle, Vector3::up()) *
               Quaternion::AngleAxis(spin_ * Mathf::Rad2Deg, Vector3::right());
}

void WheelCollider::ConfigureVehicleSubsteps(float speedThreshold, int stepsBelowThreshold,
                                             int stepsAboveThreshold) {
    if (!std::isfinite(speedThreshold) || stepsBelowThreshold < 1 || stepsAboveThreshold < 1) {
        Debug::LogError(
            "ConfigureVehicleSubsteps needs a finite threshold and at least one "
            "sub-step; ignored on " +
            gameObject()->name);
        return;
    }
    const Substeps s{speedThreshold, std::min(stepsBelowThreshold, 64),
                     std::min(stepsAboveThreshold, 64)};
    // Stored before the body is looked up, so a wheel without one keeps the setting too.
    substeps_ = s;
    // Sub-steps belong to the vehicle: every wheel of the same body follows.
    Rigidbody* body = attachedRigidbody();
    if (!body) return;
    // The search goes down the hierarchy, where another body may have wheels of its own; the
    // attachment check leaves those alone.
    for (WheelCollider* w : body->GetComponentsInChildren<WheelCollider>(true))
        if (w->attachedRigidbody() == body) w->substeps_ = s;
}

}  // namespace engine
