#pragma once
// The friction curve's spline, shared by WheelFrictionCurve and the tyre solver, which samples
// value and slope together many times a step.
#include <algorithm>
#include <cmath>

#include "engine/physics/WheelCollider.h"

namespace engine::detail {

/// The curve's points, kept apart so the spline never divides by zero.
struct CurvePoints {
    float xe, ye, xa, ya;
    float stiffness;

    explicit CurvePoints(const WheelFrictionCurve& c)
        : xe(std::max(c.extremumSlip, 1e-4f)),
          ye(c.extremumValue),
          xa(std::max(c.asymptoteSlip, xe + 1e-4f)),
          ya(c.asymptoteValue),
          stiffness(c.stiffness) {}

    /// Force per newton of load at |slip|, stiffness included.
    float Value(float slip) const {
        const float s = std::abs(slip);
        float y;
        if (s < xe) {
            // Hermite from (0, 0) with slope 2·ye/xe to the extremum with slope 0.
            const float t = s / xe;
            y = ye * (2.0f * t - t * t);
        } else if (s < xa) {
            const float t = (s - xe) / (xa - xe);
            y = ye + (ya - ye) * (3.0f * t * t - 2.0f * t * t * t);
        } else {
            y = ya;
        }
        return y * stiffness;
    }

    /// d(Value)/d|slip|, stiffness included; may be negative past the extremum.
    float Slope(float slip) const {
        const float s = std::abs(slip);
        float d;
        if (s < xe) {
            d = ye * (2.0f - 2.0f * s / xe) / xe;
        } else if (s < xa) {
            const float t = (s - xe) / (xa - xe);
            d = (ya - ye) * (6.0f * t - 6.0f * t * t) / (xa - xe);
        } else {
            d = 0.0f;
        }
        return d * stiffness;
    }
};

}  // namespace engine::detail
