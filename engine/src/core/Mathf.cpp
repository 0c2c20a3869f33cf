/*
 * Scalar maths for saturation, wrapping, angles, spring smoothing, powers of two, sRGB conversion
 * and gradient noise. Repeat is the base of the angle functions: DeltaAngle wraps with it, and
 * MoveTowardsAngle and SmoothDampAngle use DeltaAngle to take the shorter way round. SmoothDamp
 * keeps its state between frames in the caller's velocity variable.
 */
#include "engine/core/Mathf.h"

#include <cstdint>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

// Casting NaN or an out-of-range float to int is undefined, so those cases are settled first. The
// upper literal rounds to 2^31 as a float, the first value that no longer fits.
int Mathf::SaturateToInt(float f) {
    if (!(f == f)) return 0;
    if (f >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(f);
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // Floor makes negative input wrap upwards: -30 with length 360 gives -30 + 360 = 330. The
    // clamp catches rounding that lands just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // With length 3, t = 4 stays 4 in the doubled range and folds back to 3 - |4 - 3| = 2.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; from 350 to 10 it is 20 and
    // stays.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    // Returns the target as given, not current + delta: from 350 towards 10 with a step of 30 the
    // result is 10, not 370.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    if (!(deltaTime > 0.0f)) return current;
    // Infinite time would make the formulas below multiply infinity by zero and yield NaN.
    if (std::isinf(deltaTime)) {
        currentVelocity = 0.0f;
        return target;
    }
    // Below 0.1 ms the spring constant would overflow; such a spring has settled within a frame.
    smoothTime = Max(1e-4f, smoothTime);
    maxSpeed = Max(0.0f, maxSpeed);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Pade approximation of exp(-x), accurate for the x a frame produces and stable for any x.
    float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float maxChange = maxSpeed * smoothTime;
    float change = Clamp(current - target, -maxChange, maxChange);
    float goal = target;
    // The spring is aimed at a point at most maxChange away, which limits the speed; goal keeps
    // the real target for the overshoot test.
    target = current - change;
    float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot: arriving past the goal means arriving at it, at rest.
    if ((goal - current > 0.0f) == (output > goal)) {
        output = goal;
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    // Moves the target to the nearest equivalent angle, so 350 towards 10 aims at 370. The result
    // is therefore not wrapped to one turn.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

int Mathf::NextPowerOfTwo(int value) {
    if (value <= 0) return 0;
    // 2^30 is the largest power of two an int holds; doubling further would overflow.
    if (value > (1 << 30)) return 1 << 30;
    int p = 1;
    while (p < value) p <<= 1;
    return p;
}

int Mathf::ClosestPowerOfTwo(int value) {
    if (value <= 0) return 0;
    int upper = NextPowerOfTwo(value);
    if (upper == value) return value;
    // Happens only when the cap above 2^30 applied.
    if (upper < value) return upper;
    int lower = upper >> 1;
    // Ties go up: 6 is 2 away from both 4 and 8 and gives 8, while 5 gives 4.
    return (value - lower) < (upper - value) ? lower : upper;
}

float Mathf::GammaToLinearSpace(float value) {
    if (value <= 0.04045f) return value / 12.92f;
    return std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float Mathf::LinearToGammaSpace(float value) {
    if (value <= 0.0031308f) return value * 12.92f;
    return 1.055f * std::pow(value, 1.0f / 2.4f) - 0.055f;
}

namespace {

// Lattice coordinates repeat every 2^16 cells, which keeps the integer hash well defined for
// any finite input; beyond that range a float has no fractional part to show anyway.
constexpr double kLatticePeriod = 65536.0;

std::uint32_t HashCell(std::uint32_t ix, std::uint32_t iy) {
    std::uint32_t h = ix * 0x8da6b343u ^ iy * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    h *= 0x297a2d39u;
    h ^= h >> 15;
    return h;
}

// Eight unit gradients evenly spaced round the circle.
float GradientDot(std::uint32_t hash, float dx, float dy) {
    constexpr float d = 0.70710678f;
    switch (hash & 7u) {
        case 0:
            return dx;
        case 1:
            return -dx;
        case 2:
            return dy;
        case 3:
            return -dy;
        case 4:
            return d * (dx + dy);
        case 5:
            return d * (dx - dy);
        case 6:
            return d * (-dx + dy);
        default:
            return d * (-dx - dy);
    }
}

// The slope is zero at 0 and 1, so neighbouring cells join without a visible crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

std::uint32_t LatticeIndex(double cell) {
    double wrapped = std::fmod(cell, kLatticePeriod);
    // fmod keeps the sign, and converting a negative double to unsigned is undefined; cell -1
    // becomes 65535.
    if (wrapped < 0.0) wrapped += kLatticePeriod;
    return static_cast<std::uint32_t>(wrapped);
}

}  // namespace

// Blends the gradients of the four surrounding lattice corners. At whole-number coordinates the
// offsets and weights are zero, so the result is exactly 0.5.
float Mathf::PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    double cx = std::floor(static_cast<double>(x));
    double cy = std::floor(static_cast<double>(y));
    float fx = static_cast<float>(x - cx);
    float fy = static_cast<float>(y - cy);
    std::uint32_t ix = LatticeIndex(cx), iy = LatticeIndex(cy);
    // The neighbour of cell 65535 is cell 0, so the pattern repeats without a seam.
    std::uint32_t ix1 = (ix + 1u) & 0xffffu, iy1 = (iy + 1u) & 0xffffu;

    float n00 = GradientDot(HashCell(ix, iy), fx, fy);
    float n10 = GradientDot(HashCell(ix1, iy), fx - 1.0f, fy);
    float n01 = GradientDot(HashCell(ix, iy1), fx, fy - 1.0f);
    float n11 = GradientDot(HashCell(ix1, iy1), fx - 1.0f, fy - 1.0f);
    float u = Fade(fx), v = Fade(fy);
    float n = LerpUnclamped(LerpUnclamped(n00, n10, u), LerpUnclamped(n01, n11, u), v);
    // 2D gradient noise with unit gradients stays within +-sqrt(1/2).
    return Clamp01(0.5f + n * 0.70710678f);
}

namespace detail {

void ReportBadIndex(const char* type, int index, int count) {
    Debug::LogError(std::string(type) + " index " + std::to_string(index) + " out of range 0.." +
                    std::to_string(count - 1));
}

float& ScratchComponent() {
    static float scratch = 0.0f;
    return scratch;
}

}  // namespace detail

}  // namespace engine
