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

// Friction opposing slip u over one sub-step, implicit in u and never overshooting zero.
float SolveFriction(float u, float a, float c, float denom, float load, const CurvePoints& curve,
                    float h) {
    const float s = u / denom;
    const float f0 = load * curve.Value(s) * Sign(s);
    const float fp = load * std::max(curve.Slope(s), 0.0f) / denom;
    const float du = h * (a - c * f0) / (1.0f + h * c * fp);
    const float f = f0 + fp * du;
    const float stop = (u + h * a) / (h * c);
    return std::clamp(f, std::min(0.0f, stop), std::max(0.0f, stop));
}

}  // namespace

TyreOutput SolveTyre(const WheelCollider& w, const TyreInput& in) {
    TyreOutput out;
    const float r = std::max(w.radius, 0.01f);
    const float inertia = std::max(0.5f * w.mass * r * r, 1e-3f);
    const float motor = w.motorTorque;
    const float brake = std::max(w.brakeTorque, 0.0f);
    const float damping = std::max(w.wheelDampingRate, 0.0f);
    const CurvePoints forward(w.forwardFriction), sideways(w.sidewaysFriction);
    const float peak = in.load * std::max({forward.Value(w.forwardFriction.extremumSlip),
                                           forward.Value(w.forwardFriction.asymptoteSlip),
                                           sideways.Value(w.sidewaysFriction.extremumSlip),
                                           sideways.Value(w.sidewaysFriction.asymptoteSlip)});
    const float h = in.dt / static_cast<float>(in.steps);
    float vx = in.vx, vy = in.vy, omega = in.omega;
    float sumX = 0, sumY = 0;
    for (int k = 0; k < in.steps; ++k) {
        float fx = 0.0f, newOmega = omega, brakeTorque = 0.0f;
        bool locked = false;
        if (brake > 0.0f) {
            // Can the brake hold the wheel still through this sub-step?
            const float held =
                SolveFriction(-vx, -in.ax, in.invMassX, std::max(std::abs(vx), kMinSlipSpeed),
                              in.load, forward, h);
            const float need = -inertia * omega / h - motor + r * held;
            if (std::abs(need) <= brake) {
                locked = true;
                fx = held;
                newOmega = 0.0f;
            } else {
                brakeTorque = Sign(need) * brake;
            }
        }
        const float drive = motor + brakeTorque;
        const float c = r * r / inertia + in.invMassX;
        const float denomX = std::max({std::abs(vx), std::abs(omega * r), kMinSlipSpeed});
        if (!locked) {
            const float a = r * (drive - damping * omega) / inertia - in.ax;
            fx = SolveFriction(omega * r - vx, a, c, denomX, in.load, forward, h);
        }
        const float denomY = std::max(std::sqrt(vx * vx + vy * vy), kMinSlipSpeed);
        float fy = SolveFriction(vy, in.ay, in.invMassY, denomY, in.load, sideways, h);
        const float total = std::sqrt(fx * fx + fy * fy);
        if (total > peak && total > 0.0f) {
            fx *= peak / total;
            fy *= peak / total;
        }
        if (!locked)
            newOmega = (omega + h * (drive - r * fx) / inertia) / (1.0f + h * damping / inertia);
        out.slipX = (omega * r - vx) / denomX;
        out.slipY = vy / denomY;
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
