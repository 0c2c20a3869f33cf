#pragma once
#include <cmath>
#include <initializer_list>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

/// Scalar helpers in the engine's conventions: angles in degrees unless a name says radians,
/// interpolation parameters clamped to 0..1 unless the name says Unclamped.
struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float; a test against it is a test for exact zero.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Abs(float f) { return f < 0.0f ? -f : f; }
    static constexpr int Abs(int v) { return v < 0 ? -v : v; }
    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    /// An empty list gives 0.
    static constexpr float Min(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = v < m ? v : m;
        return m;
    }
    static constexpr float Max(std::initializer_list<float> values) {
        if (values.size() == 0) return 0.0f;
        float m = *values.begin();
        for (float v : values) m = v > m ? v : m;
        return m;
    }
    static constexpr int Min(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int m = *values.begin();
        for (int v : values) m = v < m ? v : m;
        return m;
    }
    static constexpr int Max(std::initializer_list<int> values) {
        if (values.size() == 0) return 0;
        int m = *values.begin();
        for (int v : values) m = v > m ? v : m;
        return m;
    }

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }
    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    /// Half-way cases go to the even neighbour: Round(2.5) == 2, Round(3.5) == 4.
    static float Round(float f) { return std::nearbyint(f); }
    /// Out-of-range values saturate to the int limits and NaN gives 0.
    static int FloorToInt(float f) { return SaturateToInt(std::floor(f)); }
    static int CeilToInt(float f) { return SaturateToInt(std::ceil(f)); }
    static int RoundToInt(float f) { return SaturateToInt(std::nearbyint(f)); }

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Interpolates along the shorter way round, in degrees.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    /// Where `value` lies between a and b, clamped to 0..1; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    static constexpr float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        return current + Sign(target - current) * maxDelta;
    }
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Hermite ease between from and to; t is clamped.
    static constexpr float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }

    /// Critically damped spring towards target. A smoothTime below 1e-4 s is raised to it; a
    /// deltaTime of 0 (or less) leaves current and velocity as they are. Never returns NaN for
    /// finite input.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed = Infinity, float deltaTime = Time::deltaTime());
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed = Infinity,
                                 float deltaTime = Time::deltaTime());

    /// Shortest signed difference target - current in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    /// Wraps t into [0, length); a length of 0 or less gives 0.
    static float Repeat(float t, float length);
    /// Bounces t between 0 and length; a length of 0 or less gives 0.
    static float PingPong(float t, float length);
    /// Equal within a relative 1e-6 (or a few ulps near zero).
    static bool Approximately(float a, float b) {
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
    /// 1 for zero and positive values, -1 for negative ones.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    /// Zero and negative values are not powers of two.
    static constexpr bool IsPowerOfTwo(int value) {
        return value > 0 && (value & (value - 1)) == 0;
    }
    /// The smallest power of two >= value; 0 for values <= 0, 2^30 for values above it.
    static int NextPowerOfTwo(int value);
    static int ClosestPowerOfTwo(int value);

    /// Smooth gradient noise, deterministic, in 0..1; 0.5 at integer lattice points.
    static float PerlinNoise(float x, float y);

    static float GammaToLinearSpace(float value);
    static float LinearToGammaSpace(float value);

  private:
    static int SaturateToInt(float f);
};

namespace detail {
/// Logs an out-of-range component index of a math type.
void ReportBadIndex(const char* type, int index, int count);
/// Writable sink for out-of-range component writes, so they never touch real data.
float& ScratchComponent();
}  // namespace detail

}  // namespace engine
