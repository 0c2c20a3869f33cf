#include "TyreModel.h"

#include <algorithm>
#include <cmath>
#include <optional>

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
    CurvePoints curve;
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

/// One tyre through its sub-steps: what stays fixed, and the slip and spin it carries on.
class TyreSteps {
  public:
    TyreSteps(const WheelCollider& w, const TyreInput& in)
        : in_(in),
          r_(std::max(w.radius, 0.01f)),
          inertia_(std::max(0.5f * w.mass * r_ * r_, 1e-3f)),
          inverseInertia_(1.0f / inertia_),
          motor_(w.motorTorque),
          brake_(std::max(w.brakeTorque, 0.0f)),
          damping_(std::max(w.wheelDampingRate, 0.0f)),
          h_(in.dt / static_cast<float>(in.steps)),
          // The brake holds the contact against the body alone; a rolling wheel adds its spin.
          held_(CurvePoints(w.forwardFriction), in.load, in.invMassX, h_),
          rolling_(held_.curve, in.load, r_ * r_ * inverseInertia_ + in.invMassX, h_),
          sideways_(CurvePoints(w.sidewaysFriction), in.load, in.invMassY, h_),
          spinDamping_(1.0f / (1.0f + h_ * damping_ * inverseInertia_)),
          peak_(in.load * std::max({held_.curve.Value(w.forwardFriction.extremumSlip),
                                    held_.curve.Value(w.forwardFriction.asymptoteSlip),
                                    sideways_.curve.Value(w.sidewaysFriction.extremumSlip),
                                    sideways_.curve.Value(w.sidewaysFriction.asymptoteSlip)})),
          vx_(in.vx),
          vy_(in.vy),
          omega_(in.omega) {}

    int steps() const { return in_.steps; }

    /// Sub-step k of steps(); the last one also reports the slips.
    void Step(int k, TyreOutput& out) {
        float fx = 0.0f, newOmega = omega_, brakeTorque = 0.0f;
        bool locked = false;
        if (brake_ > 0.0f) {
            // Can the brake hold the wheel still through this sub-step?
            const float stillFx =
                held_.Solve(-vx_, -in_.ax, std::max(std::abs(vx_), kMinSlipSpeed));
            const float need = -inertia_ * omega_ / h_ - motor_ + r_ * stillFx;
            if (std::abs(need) <= brake_) {
                locked = true;
                fx = stillFx;
                newOmega = 0.0f;
            } else {
                brakeTorque = Sign(need) * brake_;
            }
        }
        const float drive = motor_ + brakeTorque;
        const float denomX = std::max({std::abs(vx_), std::abs(omega_ * r_), kMinSlipSpeed});
        if (!locked) {
            const float a = r_ * (drive - damping_ * omega_) * inverseInertia_ - in_.ax;
            fx = rolling_.Solve(omega_ * r_ - vx_, a, denomX);
        }
        const float denomY = std::max(std::sqrt(vx_ * vx_ + vy_ * vy_), kMinSlipSpeed);
        float fy = sideways_.Solve(vy_, in_.ay, denomY);
        const float squared = fx * fx + fy * fy;
        if (squared > 0.0f && (peak_ < 0.0f || squared > peak_ * peak_)) {
            const float scale = peak_ / std::sqrt(squared);
            fx *= scale;
            fy *= scale;
        }
        if (!locked) newOmega = (omega_ + h_ * (drive - r_ * fx) * inverseInertia_) * spinDamping_;
        if (k == in_.steps - 1) {
            out.slipX = (omega_ * r_ - vx_) / denomX;
            out.slipY = vy_ / denomY;
        }
        vx_ += h_ * (fx * in_.invMassX + in_.ax);
        vy_ += h_ * (in_.ay - fy * in_.invMassY);
        omega_ = newOmega;
        sumX_ += fx;
        sumY_ += fy;
    }

    void Finish(TyreOutput& out) const {
        out.fx = sumX_ / static_cast<float>(in_.steps);
        out.fy = sumY_ / static_cast<float>(in_.steps);
        out.omega = omega_;
    }

  private:
    TyreInput in_;
    float r_;        ///< m
    float inertia_;  ///< kg·m²
    float inverseInertia_;
    float motor_, brake_;  ///< N·m
    float damping_;
    float h_;  ///< s of a sub-step
    FrictionAxis held_, rolling_, sideways_;
    float spinDamping_;  ///< what the wheel's damping leaves of its spin over a sub-step
    float peak_;         ///< N: the most the tyre gives along both axes together
    float vx_, vy_;      ///< m/s
    float omega_;        ///< rad/s
    float sumX_ = 0.0f, sumY_ = 0.0f;
};

}  // namespace

void SolveTyres(Tyre* const* tyres, int count) {
    for (int first = 0; first < count; first += kTyresSideBySide) {
        const int n = std::min(kTyresSideBySide, count - first);
        std::optional<TyreSteps> steps[kTyresSideBySide];
        int most = 0;
        for (int j = 0; j < n; ++j) {
            const Tyre& t = *tyres[first + j];
            steps[j].emplace(*t.wheel, t.in);
            most = std::max(most, steps[j]->steps());
        }
        for (int k = 0; k < most; ++k)
            for (int j = 0; j < n; ++j)
                if (k < steps[j]->steps()) steps[j]->Step(k, tyres[first + j]->out);
        for (int j = 0; j < n; ++j) steps[j]->Finish(tyres[first + j]->out);
    }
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
