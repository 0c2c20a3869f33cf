#pragma once
#include "engine/core/Mathf.h"
#include "engine/core/Vector3.h"

namespace engine {

/// A rotation. Standard quaternion math in the engine's frame (Y up, Z forward, X right):
/// rotating forward by +90 degrees about up gives right. Euler angles are degrees applied
/// Z, then X, then Y: Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z,
/// forward). The default value is the identity.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    /// Rotates v; q must be unit length.
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v), with u the vector part.
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    /// The same rotation: q and -q compare equal.
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return Mathf::Abs(Dot(a, b)) > 1.0f - 1e-6f;
    }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Unit length, or the identity for a zero quaternion.
    Quaternion normalized() const;
    void Normalize() { *this = normalized(); }
    /// The opposite rotation; the identity for a zero quaternion.
    static Quaternion Inverse(Quaternion q);

    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Euler angles in degrees, each in [0, 360). At +-90 degrees of pitch z reads 0 and y carries
    /// the whole turn.
    Vector3 eulerAngles() const;
    /// A zero axis gives the identity.
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
    /// angle in [0, 360] degrees; the identity gives 0 about right.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;
    /// Forward along `forward`, up as close to `up` as forward allows. A zero forward gives the
    /// identity; an up parallel to forward turns from world forward by the shortest arc.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// The shortest-arc rotation taking the direction of `from` to that of `to`; identity when
    /// either is zero.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    /// Angle in degrees between the two rotations, 0..180.
    static float Angle(Quaternion a, Quaternion b);

    /// Interpolations take the shorter way round; t is clamped unless the name says Unclamped.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Normalised linear blend: cheaper than Slerp, uneven speed.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDegreesDelta without overshooting; a negative delta
    /// turns away.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
};

}  // namespace engine
