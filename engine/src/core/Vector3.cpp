#include "engine/core/Vector3.h"

namespace engine {

namespace {

// Any unit vector at right angles to the unit vector d.
Vector3 AnyPerpendicular(Vector3 d) {
    Vector3 p = Vector3::Cross(d, Vector3::right());
    if (p.sqrMagnitude() < 1e-6f) p = Vector3::Cross(d, Vector3::up());
    return p.normalized();
}

}  // namespace

Vector3 Vector3::SlerpUnclamped(Vector3 a, Vector3 b, float t) {
    float lengthA = a.magnitude(), lengthB = b.magnitude();
    if (lengthA < 1e-6f || lengthB < 1e-6f) return LerpUnclamped(a, b, t);
    Vector3 da = a / lengthA, db = b / lengthB;
    float cosTheta = Mathf::Clamp(Dot(da, db), -1.0f, 1.0f);
    float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    if (cosTheta > 1.0f - 1e-6f) return LerpUnclamped(da, db, t).normalized() * length;
    // The turn happens in the plane of a and b; opposite vectors leave the plane free.
    Vector3 perp = db - da * cosTheta;
    perp = perp.sqrMagnitude() < 1e-12f ? AnyPerpendicular(da) : perp.normalized();
    float angle = std::acos(cosTheta) * t;
    return (da * std::cos(angle) + perp * std::sin(angle)) * length;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    if (std::isinf(deltaTime)) {
        currentVelocity = zero();
        return target;
    }
    smoothTime = Mathf::Max(1e-4f, smoothTime);
    maxSpeed = Mathf::Max(0.0f, maxSpeed);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 goal = target;
    Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;
    Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = target + (change + temp) * decay;
    // Never overshoot: passing the goal means arriving at it, at rest.
    if (Dot(goal - current, output - goal) > 0.0f) {
        output = goal;
        currentVelocity = zero();
    }
    return output;
}

}  // namespace engine
