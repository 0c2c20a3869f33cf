#pragma once
// The tyre of a grounded wheel and the spin of a wheel in the air.
//
// The tyre is solved per sub-step as a small implicit system: the slip velocity u of the contact
// patch changes by du/dt = a − c·F, with F the curve force at u, a what the motor, brake and the
// body's other forces do to u and c the inverse of the masses involved. F is linearised around
// the current slip, and never allowed to carry u past zero within a step; so a braked vehicle
// holds still on a slope and a heavy vehicle does not chatter at low speed.

namespace engine {
class WheelCollider;
}

namespace engine::detail {

struct TyreInput {
    float load;    ///< N
    float vx, vy;  ///< m/s of the contact over the ground, forward and sideways
    float ax, ay;  ///< m/s² the rest of the body's forces give it along the same axes
    /// 1/kg: how fast the contact point answers a force of this wheel along each axis, with
    /// every grounded wheel pushing alike (the body's turn about its centre included).
    float invMassX, invMassY;
    float omega;  ///< rad/s
    int steps;    ///< sub-steps, at least 1
    float dt;     ///< s of the whole step
};

struct TyreOutput {
    float fx = 0, fy = 0;        ///< N on the body: forward, and against sideways slip
    float omega = 0;             ///< rad/s at the end of the step
    float slipX = 0, slipY = 0;  ///< unitless, as reported in WheelHit
};

/// A tyre to solve: its wheel, what it meets this step and, once solved, what it gives.
struct Tyre {
    const WheelCollider* wheel = nullptr;
    TyreInput in{};
    TyreOutput out;
};

/// Solves each tyre's `out` from its wheel and `in`. The tyres' sub-steps are taken side by
/// side, so their chains of dependent sums overlap; each tyre's figures are what it would give
/// alone.
void SolveTyres(Tyre* const* tyres, int count);

/// Tyres whose sub-steps SolveTyres interleaves at a time.
constexpr int kTyresSideBySide = 8;

/// rad/s after `dt` s in the air: motor, brake and damping only.
float FreeSpin(const WheelCollider& w, float omega, float dt);

}  // namespace engine::detail
