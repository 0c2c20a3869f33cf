#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

namespace engine {

/// A 4x4 transform, column-major: m[column * 4 + row], columns are the images of the axes and
/// the translation. Points are column vectors: (A * B).MultiplyPoint(p) applies B first.
struct Matrix4x4 {
    float m[16] = {};

    static constexpr Matrix4x4 zero() { return {}; }
    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }

    /// Out of range indices log an error; reads give 0 and writes go nowhere.
    float& operator()(int row, int col) {
        if (static_cast<unsigned>(row) < 4u && static_cast<unsigned>(col) < 4u)
            return m[col * 4 + row];
        ReportBadElement(row, col);
        return detail::ScratchComponent() = 0.0f;
    }
    float operator()(int row, int col) const {
        if (static_cast<unsigned>(row) < 4u && static_cast<unsigned>(col) < 4u)
            return m[col * 4 + row];
        ReportBadElement(row, col);
        return 0.0f;
    }

    Vector4 GetColumn(int index) const;
    Vector4 GetRow(int index) const;
    void SetColumn(int index, Vector4 column);
    void SetRow(int index, Vector4 row);

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend Vector4 operator*(const Matrix4x4& a, Vector4 v);
    /// Exact equality of every element.
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator!=(const Matrix4x4& a, const Matrix4x4& b) { return !(a == b); }

    /// Full projective transform with the divide by w; a w of 0 leaves xyz undivided.
    Vector3 MultiplyPoint(Vector3 p) const;
    /// Affine transform: rotation, scale and translation, no divide.
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
                m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
    }
    /// Rotation and scale only.
    Vector3 MultiplyVector(Vector3 v) const {
        return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
                m[2] * v.x + m[6] * v.y + m[10] * v.z};
    }

    float determinant() const;
    /// General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    /// The rotation of an unsheared TRS matrix (scale removed; a negative determinant flips x).
    Quaternion rotation() const;
    /// Column lengths; x is negative when the matrix mirrors.
    Vector3 lossyScale() const;

    /// Scales, then rotates, then translates.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 position);
    static Matrix4x4 Rotate(Quaternion rotation);
    static Matrix4x4 Scale(Vector3 scale);
    /// Projection to OpenGL clip space (depth -1..1) of a view space that looks down -Z, so the
    /// camera's world-to-view matrix flips Z of its (Z forward) local frame. fov is vertical, in
    /// degrees.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    /// Orthographic counterpart of Perspective, same clip and view conventions.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar);

  private:
    static void ReportBadElement(int row, int col);
};

}  // namespace engine
