/*
 * Matrices are stored by column: element (row, col) sits at m[col * 4 + row], and m[12] to m[14]
 * hold the translation. Vectors are columns, so in a * b the right-hand matrix applies first. TRS
 * and the other builders compose such matrices, while lossyScale and rotation recover the parts
 * from the first three columns. The row and column accessors log a bad index, then return zero or
 * leave the matrix unchanged.
 */
#include "engine/core/Matrix4x4.h"

namespace engine {

void Matrix4x4::ReportBadElement(int row, int col) {
    // As unsigned, a negative index becomes huge, so one comparison covers both ends. When row and
    // column are both bad, only the row is named.
    if (static_cast<unsigned>(row) >= 4u)
        detail::ReportBadIndex("Matrix4x4 row", row, 4);
    else
        detail::ReportBadIndex("Matrix4x4 column", col, 4);
}

Vector4 Matrix4x4::GetColumn(int index) const {
    if (static_cast<unsigned>(index) >= 4u) {
        detail::ReportBadIndex("Matrix4x4 column", index, 4);
        return Vector4::zero();
    }
    const float* c = m + index * 4;
    return {c[0], c[1], c[2], c[3]};
}

Vector4 Matrix4x4::GetRow(int index) const {
    if (static_cast<unsigned>(index) >= 4u) {
        detail::ReportBadIndex("Matrix4x4 row", index, 4);
        return Vector4::zero();
    }
    // Neighbours in a row lie four floats apart, whereas a column is contiguous.
    return {m[index], m[4 + index], m[8 + index], m[12 + index]};
}

void Matrix4x4::SetColumn(int index, Vector4 column) {
    if (static_cast<unsigned>(index) >= 4u) {
        detail::ReportBadIndex("Matrix4x4 column", index, 4);
        return;
    }
    float* c = m + index * 4;
    c[0] = column.x;
    c[1] = column.y;
    c[2] = column.z;
    c[3] = column.w;
}

void Matrix4x4::SetRow(int index, Vector4 row) {
    if (static_cast<unsigned>(index) >= 4u) {
        detail::ReportBadIndex("Matrix4x4 row", index, 4);
        return;
    }
    m[index] = row.x;
    m[4 + index] = row.y;
    m[8 + index] = row.z;
    m[12 + index] = row.w;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int col = 0; col < 4; ++col) {
        for (int row = 0; row < 4; ++row) {
            // Row of a times column of b. The sum goes into a separate matrix, so assigning the
            // product back to an operand is fine.
            r.m[col * 4 + row] = a.m[row] * b.m[col * 4] + a.m[4 + row] * b.m[col * 4 + 1] +
                                 a.m[8 + row] * b.m[col * 4 + 2] + a.m[12 + row] * b.m[col * 4 + 3];
        }
    }
    return r;
}

Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    const float* m = a.m;
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
            m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
            m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
            m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Exact comparison without tolerance: 0 equals -0, and a matrix containing NaN is not equal even
// to itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int i = 0; i < 16; ++i)
        if (a.m[i] != b.m[i]) return false;
    return true;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    // The 1 in w lets the translation column take part. For a TRS matrix w comes out as 1 again,
    // and the divide matters only for projections.
    Vector4 r = *this * Vector4(p, 1.0f);
    if (r.w == 0.0f) return {r.x, r.y, r.z};
    float inv = 1.0f / r.w;
    return {r.x * inv, r.y * inv, r.z * inv};
}

float Matrix4x4::determinant() const {
    // Laplace expansion along the first row using 2x2 minors of the lower rows.
    float s0 = m[0] * m[5] - m[4] * m[1];
    float s1 = m[0] * m[9] - m[8] * m[1];
    float s2 = m[0] * m[13] - m[12] * m[1];
    float s3 = m[4] * m[9] - m[8] * m[5];
    float s4 = m[4] * m[13] - m[12] * m[5];
    float s5 = m[8] * m[13] - m[12] * m[9];
    float c5 = m[10] * m[15] - m[14] * m[11];
    float c4 = m[6] * m[15] - m[14] * m[7];
    float c3 = m[6] * m[11] - m[10] * m[7];
    float c2 = m[2] * m[15] - m[14] * m[3];
    float c1 = m[2] * m[11] - m[10] * m[3];
    float c0 = m[2] * m[7] - m[6] * m[3];
    // Each s minor from rows 0-1 is paired with the c minor of the two other columns from rows
    // 2-3: s1 uses columns 0 and 2, c4 columns 1 and 3. For Scale(2, 3, 4) only s0 = 6 and c5 = 4
    // are non-zero, giving 24.
    return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
}

// Divides the transposed cofactor matrix by the determinant, reusing the twelve minors for both. A
// singular matrix yields the zero matrix, without a log entry.
Matrix4x4 Matrix4x4::inverse() const {
    // Element (row, col) as a(row, col); the 2x2 minors of rows 0-1 and rows 2-3.
    auto a = [this](int row, int col) { return m[col * 4 + row]; };
    float s0 = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
    float s1 = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
    float s2 = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
    float s3 = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
    float s4 = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
    float s5 = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
    float c5 = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
    float c4 = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
    float c3 = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
    float c2 = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
    float c1 = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
    float c0 = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    float det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
    // Only an exact zero or a non-finite value is refused, so small scales still invert: a uniform
    // 0.01 has a determinant of about 1e-6.
    if (det == 0.0f || !std::isfinite(det)) return zero();
    float inv = 1.0f / det;

    Matrix4x4 r;
    // Values are set already transposed: (0, 1) receives the cofactor of (1, 0).
    auto set = [&r](int row, int col, float v) { r.m[col * 4 + row] = v; };
    set(0, 0, (a(1, 1) * c5 - a(1, 2) * c4 + a(1, 3) * c3) * inv);
    set(0, 1, (-a(0, 1) * c5 + a(0, 2) * c4 - a(0, 3) * c3) * inv);
    set(0, 2, (a(3, 1) * s5 - a(3, 2) * s4 + a(3, 3) * s3) * inv);
    set(0, 3, (-a(2, 1) * s5 + a(2, 2) * s4 - a(2, 3) * s3) * inv);
    set(1, 0, (-a(1, 0) * c5 + a(1, 2) * c2 - a(1, 3) * c1) * inv);
    set(1, 1, (a(0, 0) * c5 - a(0, 2) * c2 + a(0, 3) * c1) * inv);
    set(1, 2, (-a(3, 0) * s5 + a(3, 2) * s2 - a(3, 3) * s1) * inv);
    set(1, 3, (a(2, 0) * s5 - a(2, 2) * s2 + a(2, 3) * s1) * inv);
    set(2, 0, (a(1, 0) * c4 - a(1, 1) * c2 + a(1, 3) * c0) * inv);
    set(2, 1, (-a(0, 0) * c4 + a(0, 1) * c2 - a(0, 3) * c0) * inv);
    set(2, 2, (a(3, 0) * s4 - a(3, 1) * s2 + a(3, 3) * s0) * inv);
    set(2, 3, (-a(2, 0) * s4 + a(2, 1) * s2 - a(2, 3) * s0) * inv);
    set(3, 0, (-a(1, 0) * c3 + a(1, 1) * c1 - a(1, 2) * c0) * inv);
    set(3, 1, (a(0, 0) * c3 - a(0, 1) * c1 + a(0, 2) * c0) * inv);
    set(3, 2, (-a(3, 0) * s3 + a(3, 1) * s1 - a(3, 2) * s0) * inv);
    set(3, 3, (a(2, 0) * s3 - a(2, 1) * s1 + a(2, 2) * s0) * inv);
    return r;
}

Matrix4x4 Matrix4x4::transpose() const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) r.m[row * 4 + col] = m[col * 4 + row];
    return r;
}

Vector3 Matrix4x4::lossyScale() const {
    Vector3 cx{m[0], m[1], m[2]}, cy{m[4], m[5], m[6]}, cz{m[8], m[9], m[10]};
    Vector3 s{cx.magnitude(), cy.magnitude(), cz.magnitude()};
    // A negative triple product means the axes are mirrored. Lengths cannot tell which axis was
    // flipped, so x takes the sign: Scale(1, -2, 3) reads back as (-1, 2, 3). Two flipped axes
    // amount to a half turn and read as positive.
    if (Vector3::Dot(Vector3::Cross(cx, cy), cz) < 0.0f) s.x = -s.x;
    return s;
}

Quaternion Matrix4x4::rotation() const {
    Vector3 s = lossyScale();
    // A flattened axis has no direction left to recover, and y and z are divisors below.
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) return Quaternion::identity();
    // Right follows from up and forward, so a mirrored x axis drops out.
    Vector3 up = Vector3(m[4], m[5], m[6]) / s.y;
    Vector3 forward = Vector3(m[8], m[9], m[10]) / s.z;
    return Quaternion::LookRotation(forward, up);
}

// Equals Translate * Rotate * Scale, so a point is scaled first and moved last. Scaling the
// rotation's columns in place saves the two full products.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4x4 r = Rotate(rotation);
    for (int i = 0; i < 3; ++i) {
        r.m[i] *= scale.x;
        r.m[4 + i] *= scale.y;
        r.m[8 + i] *= scale.z;
    }
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

Matrix4x4 Matrix4x4::Translate(Vector3 position) {
    Matrix4x4 r = identity();
    r.m[12] = position.x;
    r.m[13] = position.y;
    r.m[14] = position.z;
    return r;
}

// Expects a unit quaternion, as nothing is normalised here. For 90 degrees about y, yy and wy are
// both 0.5, so the third column becomes (1, 0, 0) and z turns into x. Elements not written count
// on a new matrix starting at zero.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.m[0] = 1.0f - 2.0f * (yy + zz);
    r.m[1] = 2.0f * (xy + wz);
    r.m[2] = 2.0f * (xz - wy);
    r.m[4] = 2.0f * (xy - wz);
    r.m[5] = 1.0f - 2.0f * (xx + zz);
    r.m[6] = 2.0f * (yz + wx);
    r.m[8] = 2.0f * (xz + wy);
    r.m[9] = 2.0f * (yz - wx);
    r.m[10] = 1.0f - 2.0f * (xx + yy);
    r.m[15] = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    Matrix4x4 r;
    r.m[0] = scale.x;
    r.m[5] = scale.y;
    r.m[10] = scale.z;
    r.m[15] = 1.0f;
    return r;
}

// The view looks down -z, and depth ends up in -1 to 1. With zNear 1 and zFar 3, m[10] is -2 and
// m[14] is -3: z = -1 gives -1 / 1 = -1, and z = -3 gives 3 / 3 = 1. The planes must differ and
// aspect must not be zero.
Matrix4x4 Matrix4x4::Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
    float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
    float depth = zNear - zFar;
    Matrix4x4 r;
    r.m[0] = f / aspect;
    r.m[5] = f;
    r.m[10] = (zFar + zNear) / depth;
    // Puts -z into w, so the later divide by w shrinks distant points.
    r.m[11] = -1.0f;
    r.m[14] = 2.0f * zFar * zNear / depth;
    return r;
}

// Maps the box linearly to -1 to 1 on each axis with w staying 1. For left 0 and right 10, m[0] is
// 0.2 and m[12] is -1, so x = 0 gives -1 and x = 10 gives 1. Opposite bounds must differ.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear,
                           float zFar) {
    Matrix4x4 r;
    r.m[0] = 2.0f / (right - left);
    r.m[5] = 2.0f / (top - bottom);
    r.m[10] = -2.0f / (zFar - zNear);
    r.m[12] = -(right + left) / (right - left);
    r.m[13] = -(top + bottom) / (top - bottom);
    r.m[14] = -(zFar + zNear) / (zFar - zNear);
    r.m[15] = 1.0f;
    return r;
}

}  // namespace engine
