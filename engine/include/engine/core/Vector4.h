/*
 * Provides a four-float value type in which w takes part in every arithmetic operation, length,
 * dot product and comparison just as x, y and z do. It converts implicitly from and to Vector3,
 * which is where w gets set to zero or lost. Equality and Distance() go through subtraction and
 * sqrMagnitude(), and Lerp() clamps t before handing over to LerpUnclamped().
 */
#pragma once
#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A 4D vector: homogeneous coordinates, matrix rows and columns, packed shader values.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    /// w = 0: a direction.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    // Passing w_ = 1 makes a point in homogeneous coordinates, which a matrix's translation moves;
    // the implicit conversion above gives a direction, which it does not.
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    /// Drops w.
    constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// Out of range indices log an error; reads give 0 and writes go nowhere.
    float& operator[](int i) {
        // There is no default case: each valid index returns from the switch, so only a bad one
        // reaches the error report below.
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
        }
        detail::ReportBadIndex("Vector4", i, 4);
        // The scratch float is zeroed on each call, so a value written through an earlier bad
        // index does not show up here.
        return detail::ScratchComponent() = 0.0f;
    }
    float operator[](int i) const {
        switch (i) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
        }
        detail::ReportBadIndex("Vector4", i, 4);
        return 0.0f;
    }

    // Since w counts, a point stored with w = 1 is longer than its x, y, z part: (0, 3, 0, 1)
    // gives 10, not 9.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const {
        float m = magnitude();
        // This scales w along with the rest and is not a perspective divide: (1, 1, 1, 1) has m =
        // 2 and becomes (0.5, 0.5, 0.5, 0.5). A length of 1e-5 or less gives zero.
        return m > 1e-5f ? Vector4(x / m, y / m, z / m, w / m) : zero();
    }
    void Normalize() { *this = normalized(); }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator*(float d, Vector4 a) { return a * d; }
    friend constexpr Vector4 operator/(Vector4 a, float d) {
        return {a.x / d, a.y / d, a.z / d, a.w / d};
    }
    constexpr Vector4& operator+=(Vector4 b) { return *this = *this + b; }
    constexpr Vector4& operator-=(Vector4 b) { return *this = *this - b; }
    constexpr Vector4& operator*=(float d) { return *this = *this * d; }
    constexpr Vector4& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        // Vectors that differ only in w are unequal, so a point does not match the direction with
        // the same x, y and z.
        return (a - b).sqrMagnitude() < 1e-10f;
    }
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

    static constexpr float Dot(Vector4 a, Vector4 b) {
        // With a plane as (normal, d) and a point with w = 1, this yields the normal's dot product
        // with the point plus d.
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        // Blends w too: from (0, 0, 0, 1) to (4, 0, 0, 0), t = 0.25 gives (1, 0, 0, 0.75).
        return a + (b - a) * t;
    }
};

}  // namespace engine
