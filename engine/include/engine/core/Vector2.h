/*
 * Provides a two-float value type with its arithmetic, comparison and geometric helpers, all
 * inline. The helpers build on one another: compound assignments go through the binary operators,
 * and lengths, distances and equality all rest on sqrMagnitude(). Operands are passed by value, so
 * apart from the compound assignments, Normalize() and writes through the indexer, operations
 * leave their inputs alone and return a new vector. Angles come out in degrees.
 */
#pragma once
#include "engine/core/Mathf.h"

namespace engine {

/// A 2D vector or point. Comparisons are approximate: two vectors are equal when the squared
/// distance between them is below 1e-10.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }

    /// Out of range indices log an error; reads give 0 and writes go nowhere.
    float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        detail::ReportBadIndex("Vector2", i, 2);
        // The caller needs a real float to refer to, so a bad index gets a scratch one, zeroed on
        // each call so that an earlier stray write is not read back.
        return detail::ScratchComponent() = 0.0f;
    }
    float operator[](int i) const {
        if (i == 0) return x;
        if (i == 1) return y;
        detail::ReportBadIndex("Vector2", i, 2);
        return 0.0f;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit length, or zero for a vector too short to have a direction.
    Vector2 normalized() const {
        float m = magnitude();
        // The cutoff avoids dividing by zero or by a length that is mostly rounding noise: (3, 4)
        // has m = 5 and gives (0.6, 0.8), while (0.000001, 0) gives zero.
        return m > 1e-5f ? Vector2(x / m, y / m) : zero();
    }
    void Normalize() { *this = normalized(); }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
    constexpr Vector2& operator+=(Vector2 b) { return *this = *this + b; }
    constexpr Vector2& operator-=(Vector2 b) { return *this = *this - b; }
    constexpr Vector2& operator*=(float d) { return *this = *this * d; }
    constexpr Vector2& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector2 a, Vector2 b) {
        // Equality is not transitive, so it does not suit hashing or ordering. A NaN component
        // makes the comparison false, even of a vector with itself.
        return (a - b).sqrMagnitude() < 1e-10f;
    }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        // Values of t outside 0..1 extrapolate: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
        return a + (b - a) * t;
    }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d = target - current;
        float sqr = d.sqrMagnitude();
        // The zero test keeps the division below valid. A negative maxDistanceDelta must not reach
        // the squared comparison, where its sign would be lost; it moves current away from target
        // instead. From (0, 0) to (3, 4) with 2, sqr is 25 against 4, so the step is (0.6, 0.8) *
        // 2 = (1.2, 1.6).
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sqr) * maxDistanceDelta;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        // Comparing squares spares the square root for vectors already short enough.
        return v.sqrMagnitude() > maxLength * maxLength ? v.normalized() * maxLength : v;
    }
    /// Counter-clockwise perpendicular.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal) {
        // Expects inNormal to have unit length. With (1, -1) and normal (0, 1) the dot product is
        // -1, giving (1, 1).
        return inDirection - 2.0f * Dot(inNormal, inDirection) * inNormal;
    }
    /// Unsigned angle in degrees, 0..180; 0 when either vector is zero.
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the ratio just past 1 for parallel vectors, and acos would then return
        // NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    /// Positive when `to` is counter-clockwise from `from`.
    static float SignedAngle(Vector2 from, Vector2 to) {
        // The sign is that of the 2D cross product: from (1, 0) to (0, 1) it is 1, giving +90.
        return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
    }
};

}  // namespace engine
