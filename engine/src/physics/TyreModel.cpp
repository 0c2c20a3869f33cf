#include "TyreModel.h"

#include <algorithm>
#include <cmath>

#include "FrictionCurveShape.h"
#include "engine/physics/WheelCollider.h"

namespace engine::detail {

namespace {

constexpr float kMinSlipSpeed = 0.01f;  ///< m/s, slip denominators never fall below it

float Sign(float v) {
    return v > 0.0f ? 1.0f : v < 0.0f ? -1.0f : 0.0f;
}

/// One axis of the tyre through a step's sub-steps: its curve and what stays fixed meanwhile.
struct FrictionAxis {
    const CurvePoints& curve;
    float load;       ///< N
    float c;          ///< 1/kg: how fast the slip answers a newton of friction
    float h;          ///< s of a sub-step
    float inverseHc;  ///< 1/(h·c)

    FrictionAxis(const CurvePoints& shape, float n, float inverseMass, float subStep)
        : curve(shape), load(n), c(inverseMass), h(subStep), inverseHc(1.0f / (subStep * c)) {}

    /// Friction opposing slip u over one sub-step, implicit in u and never overshooting zero.
    float Solve(float u, float a, float denom) const {
        const float inverseDenom = 1.0f / denom;
        const float s = u * inverseDenom;
        float value, slope;
        curve.Sample(s, value, slope);
        const float f0 = load * value * Sign(s);
        const float fp = load * std::max(slope, 0.0f) * inverseDenom;
        const float du = h * (a - c * f0) / (1.0f + h * c * fp);
        const float f = f0 + fp * du;
        const float stop = (u + h * a) * inverseHc;
        return std::clamp(f, std::min(0.0f, stop), std::max(0.0f, stop));
    }
};

}  // namespace

TyreOutput SolveTyre(const WheelCollider& w, const TyreInput& in) {
    TyreOutput out;
    const float r = std::max(w.radius, 0.01f);
    const float inertia = std::max(0.5f * w.mass * r * r, 1e-3f);
    const float inverseInertia = 1.0f / inertia;
    const float motor = w.motorTorque;
    const float brake = std::max(w.brakeTorque, 0.0f);
    const float damping = std::max(w.wheelDampingRate, 0.0f);
    const CurvePoints forwardCurve(w.forwardFriction), sidewaysCurve(w.sidewaysFriction);
    const float peak = in.load * std::max({forwardCurve.Value(w.forwardFriction.extremumSlip),
                                           forwardCurve.Value(w.forwardFriction.asymptoteSlip),
                                           sidewaysCurve.Value(w.sidewaysFriction.extremumSlip),
                                           sidewaysCurve.Value(w.sidewaysFriction.asymptoteSlip)});
    const float h = in.dt / static_cast<float>(in.steps);
    // The brake holds the contact against the body alone; the rolling wheel adds its own spin.
    const FrictionAxis held(forwardCurve, in.load, in.invMassX, h);
    const FrictionAxis rolling(forwardCurve, in.load, r * r * inverseInertia + in.invMassX, h);
    const FrictionAxis sideways(sidewaysCurve, in.load, in.invMassY, h);
    const float spinDamping = 1.0f / (1.0f + h * damping * inverseInertia);
    float vx = in.vx, vy = in.vy, omega = in.omega;
    float sumX = 0, sumY = 0;
    for (int k = 0; k < in.steps; ++k) {
        float fx = 0.0f, newOmega = omega, brakeTorque = 0.0f;
        bool locked = false;
        if (brake > 0.0f) {
            // Can the brake hold the wheel still through this sub-step?
            const float stillFx = held.Solve(-vx, -in.ax, std::max(std::abs(vx), kMinSlipSpeed));
            const float need = -inertia * omega / h - motor + r * stillFx;
            if (std::abs(need) <= brake) {
                locked = true;
                fx = stillFx;
                newOmega = 0.0f;
            } else {
                brakeTorque = Sign(need) * brake;
            }
        }
        const float drive = motor + brakeTorque;
        const float denomX = std::max({std::abs(vx), std::abs(omega * r), kMinSlipSpeed});
        if (!locked) {
            const float a = r * (drive - damping * omega) * inverseInertia - in.ax;
            fx = rolling.Solve(omega * r - vx, a, denomX);
        }
        const float denomY = std::max(std::sqrt(vx * vx + vy * vy), kMinSlipSpeed);
        float fy = sideways.Solve(vy, in.ay, denomY);
        const float squared = fx * fx + fy * fy;
        if (squared > 0.0f && (peak < 0.0f || squared > peak * peak)) {
            const float scale = peak / std::sqrt(squared);
            fx *= scale;
            fy *= scale;
        }
        if (!locked) newOmega = (omega + h * (drive - r * fx) * inverseInertia) * spinDamping;
        if (k == in.steps - 1) {
            out.slipX = (omega * r - vx) / denomX;
            out.slipY = vy / denomY;
        }
        vx += h * (fx * in.invMassX + in.ax);
        vy += h * (in.ay - fy * in.invMassY);
        omega = newOmega;
        sumX += fx;
        sumY += fy;
    }
    out.fx = sumX / static_cast<float>(in.steps);
    out.fy = sumY / static_cast<float>(in.steps);
    out.omega = omega;
    return out;
}

float FreeSpin(const WheelCollider& w, float omega, float dt) {
    const float r = std::max(w.radius, 0.01f);
    const float inertia = std::max(0.5f * w.mass * r * r, 1e-3f);
    const float damping = std::max(w.wheelDampingRate, 0.0f);
    float next = (omega + dt * w.motorTorque / inertia) / (1.0f + dt * damping / inertia);
    const float brake = std::max(w.brakeTorque, 0.0f) * dt / inertia;
    next = std::abs(next) <= brake ? 0.0f : next - Sign(next) * brake;
    return next;
}

}  // namespace engine::detail
