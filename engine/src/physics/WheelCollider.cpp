#include "engine/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "PhysicsWorldImpl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

namespace {

struct CurvePoints {
    float xe, ye, xa, ya;
};

CurvePoints PointsOf(const WheelFrictionCurve& c) {
    const float xe = std::max(c.extremumSlip, 1e-4f);
    return {xe, c.extremumValue, std::max(c.asymptoteSlip, xe + 1e-4f), c.asymptoteValue};
}

}  // namespace

float WheelFrictionCurve::Evaluate(float slip) const {
    const float s = std::abs(slip);
    const CurvePoints p = PointsOf(*this);
    float y;
    if (s < p.xe) {
        // Hermite from (0, 0) with slope 2·ye/xe to the extremum with slope 0.
        const float t = s / p.xe;
        y = p.ye * (2.0f * t - t * t);
    } else if (s < p.xa) {
        const float t = (s - p.xe) / (p.xa - p.xe);
        y = p.ye + (p.ya - p.ye) * (3.0f * t * t - 2.0f * t * t * t);
    } else {
        y = p.ya;
    }
    return y * stiffness;
}

float WheelFrictionCurve::Slope(float slip) const {
    const float s = std::abs(slip);
    const CurvePoints p = PointsOf(*this);
    float d;
    if (s < p.xe) {
        d = p.ye * (2.0f - 2.0f * s / p.xe) / p.xe;
    } else if (s < p.xa) {
        const float t = (s - p.xe) / (p.xa - p.xe);
        d = (p.ya - p.ye) * (6.0f * t - 6.0f * t * t) / (p.xa - p.xe);
    } else {
        d = 0.0f;
    }
    return d * stiffness;
}

Bounds WheelCollider::LocalBounds() const {
    const float d = std::abs(radius) * 2.0f;
    Vector3 c = center;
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
    position = t->TransformPoint(center) - (mount * Vector3::up()) * extension;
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
    substeps_ = s;
    // Sub-steps belong to the vehicle: every wheel of the same body follows.
    Rigidbody* body = attachedRigidbody();
    if (!body) return;
    for (WheelCollider* w : body->GetComponentsInChildren<WheelCollider>(true))
        if (w->attachedRigidbody() == body) w->substeps_ = s;
}

}  // namespace engine
