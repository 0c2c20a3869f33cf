/*
 * Checks the 4x4 matrix by comparing it with the same work done step by step on vectors and
 * quaternions, and by multiplying matrices with their inverses. Projections are checked at the
 * corners and planes of the view volume. The last test captures the log, since a bad index reports
 * an error there and the program carries on.
 */
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Matrix4x4.h"

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;
using engine::Vector4;

namespace {

void ExpectNearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tolerance = 1e-4f) {
    // Storage runs column by column: m[i] is row i % 4 of column i / 4, so m[12] to m[14] hold the
    // translation.
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(a.m[i], b.m[i], tolerance) << "row " << i % 4 << " col " << i / 4;
}

TEST(Matrix4x4, TRSMatchesScaleThenRotateThenTranslate) {
    const Vector3 position{1, -2, 3}, scale{2, 0.5f, 3};
    const Quaternion rotation = Quaternion::Euler(30, 45, -60);
    Matrix4x4 trs = Matrix4x4::TRS(position, rotation, scale);
    for (Vector3 p : {Vector3(1, 2, 3), Vector3(-4, 0, 0.5f), Vector3::zero()}) {
        EXPECT_EQ(trs.MultiplyPoint3x4(p), position + rotation * Vector3::Scale(scale, p));
        // The bottom row of a TRS matrix is 0 0 0 1, so w stays 1 and the divide in MultiplyPoint
        // changes nothing.
        EXPECT_EQ(trs.MultiplyPoint(p), trs.MultiplyPoint3x4(p));
        EXPECT_EQ(trs.MultiplyVector(p), rotation * Vector3::Scale(scale, p));
    }
    ExpectNearMatrix(trs, Matrix4x4::Translate(position) * Matrix4x4::Rotate(rotation) *
                              Matrix4x4::Scale(scale));
    EXPECT_EQ(Vector3(trs.GetColumn(3)), position);
    EXPECT_EQ(trs(0, 3), position.x);
    EXPECT_EQ(trs.GetRow(1).w, position.y);
}

TEST(Matrix4x4, GeneralInverse) {
    Matrix4x4 trs = Matrix4x4::TRS({5, 6, -7}, Quaternion::Euler(10, 200, 35), {1, 2, 4});
    ExpectNearMatrix(trs.inverse() * trs, Matrix4x4::identity());
    Vector3 p{0.3f, -8, 2};
    EXPECT_EQ(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p);

    // A projection has a different bottom row, so an inverse that assumed 0 0 0 1 would fail here.
    Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    ExpectNearMatrix(projection * projection.inverse(), Matrix4x4::identity());
    // Rotation contributes a factor of 1 and translation nothing, which leaves 1 * 2 * 4 = 8.
    EXPECT_NEAR(trs.determinant(), 8.0f, 1e-4f);

    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero()) << "singular";
    EXPECT_EQ(Matrix4x4::identity().transpose(), Matrix4x4::identity());
    EXPECT_EQ(trs.transpose()(3, 0), trs(0, 3));
}

TEST(Matrix4x4, DecomposesRotationAndScale) {
    Quaternion rotation = Quaternion::Euler(15, 100, -20);
    Matrix4x4 trs = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 3, 4});
    EXPECT_LT(Quaternion::Angle(trs.rotation(), rotation), 0.01f);
    EXPECT_EQ(trs.lossyScale(), Vector3(2, 3, 4));
    // The sign of the determinant shows that there is a mirror but not on which axis; the flip is
    // expected on x.
    Matrix4x4 mirrored = Matrix4x4::TRS({}, rotation, {-2, 3, 4});
    EXPECT_EQ(mirrored.lossyScale(), Vector3(-2, 3, 4));
    EXPECT_LT(Quaternion::Angle(mirrored.rotation(), rotation), 0.01f);
}

TEST(Matrix4x4, ProjectionsMapTheViewVolumeToClipSpace) {
    // The view looks along -z, with near mapping to -1 and far to 1. At 90 degrees the near plane,
    // at distance 1, is tan(45) = 1 high from the middle, and the aspect of 2 makes it 2 wide.
    Matrix4x4 perspective = Matrix4x4::Perspective(90, 2, 1, 100);
    EXPECT_EQ(perspective.MultiplyPoint({0, 0, -1}), Vector3(0, 0, -1));
    EXPECT_EQ(perspective.MultiplyPoint({0, 0, -100}), Vector3(0, 0, 1));
    EXPECT_EQ(perspective.MultiplyPoint({2, 1, -1}), Vector3(1, 1, -1))
        << "corner of the near plane";

    Matrix4x4 ortho = Matrix4x4::Ortho(-4, 4, -2, 2, 0.5f, 10);
    EXPECT_EQ(ortho.MultiplyPoint({4, -2, -0.5f}), Vector3(1, -1, -1));
    EXPECT_EQ(ortho.MultiplyPoint({-4, 2, -10}), Vector3(-1, 1, 1));

    Matrix4x4 flat = Matrix4x4::zero();
    EXPECT_EQ(flat.MultiplyPoint({1, 2, 3}), Vector3::zero()) << "w of 0 does not divide";
}

TEST(Matrix4x4, OutOfRangeIndicesLogAndTouchNothing) {
    engine::Debug::Capture log;
    Matrix4x4 m = Matrix4x4::identity();
    // The writable operator must return a reference even for a bad index, so the 5 has to land
    // outside the sixteen elements.
    m(4, 0) = 5.0f;
    m(0, -1) = 5.0f;
    m.SetColumn(7, Vector4(1, 1, 1, 1));
    m.SetRow(-2, Vector4(1, 1, 1, 1));
    EXPECT_EQ(m, Matrix4x4::identity());
    EXPECT_EQ(m.GetColumn(4), Vector4::zero());
    EXPECT_EQ(m.GetRow(9), Vector4::zero());
    // The const reference selects the read-only operator.
    const Matrix4x4& c = m;
    EXPECT_EQ(c(0, 4), 0.0f);
    // Two element writes, SetColumn, SetRow, GetColumn, GetRow and the const read make seven.
    EXPECT_EQ(log.Errors(), 7);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Matrix4x4 column index -1 out of range 0..3"));
}

}  // namespace
