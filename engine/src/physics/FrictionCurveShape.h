#pragma once
// The friction curve's spline, shared by WheelFrictionCurve and the tyre solver, which samples
// value and slope together many times a step: the points are kept with the reciprocals and the
// stiffness-scaled heights a sample needs, so a sample divides by nothing.
#include <algorithm>
#include <cmath>

#include "engine/physics/WheelCollider.h"

namespace engine::detail {

/// The curve's points, kept apart so the spline never divides by zero.
struct CurvePoints {
    float xe, xa;          ///< slip of the extremum and of the asymptote
    float ye, ya;          ///< force per newton of load there, stiffness included
    float invXe, invSpan;  ///< 1/xe and 1/(xa − xe)

    explicit CurvePoints(const WheelFrictionCurve& c)
        : xe(std::max(c.extremumSlip, 1e-4f)),
          xa(std::max(c.asymptoteSlip, xe + 1e-4f)),
          ye(c.extremumValue * c.stiffness),
          ya(c.asymptoteValue * c.stiffness),
          invXe(1.0f / xe),
          invSpan(1.0f / (xa - xe)) {}

    /// Force per newton of load at |slip| and its derivative along |slip| (negative past the
    /// extremum where the curve falls), stiffness included.
    void Sample(float slip, float& value, float& slope) const {
        const float s = std::abs(slip);
        if (s < xe) {
            // Hermite from (0, 0) with slope 2·ye/xe to the extremum with slope 0.
            const float t = s * invXe;
            value = ye * (2.0f * t - t * t);
            slope = ye * (2.0f - 2.0f * t) * invXe;
        } else if (s < xa) {
            const float t = (s - xe) * invSpan;
            value = ye + (ya - ye) * (3.0f * t * t - 2.0f * t * t * t);
            slope = (ya - ye) * (6.0f * t - 6.0f * t * t) * invSpan;
        } else {
            value = ya;
            slope = 0.0f;
        }
    }

    float Value(float slip) const {
        float value, slope;
        Sample(slip, value, slope);
        return value;
    }

    float Slope(float slip) const {
        float value, slope;
        Sample(slip, value, slope);
        return slope;
    }
};

}  // namespace engine::detail
