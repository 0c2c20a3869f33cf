/*
 * Checks rotations by what they do to known directions and by the angle that remains between two
 * of them. Angles are in degrees, with x to the right, y up and z forward. Components are rarely
 * compared directly, because a quaternion and its negation describe the same turn. Inputs without
 * a direction, such as zero vectors, have agreed results that the tests pin down.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Measures the angle between the two, so q and -q count as equal. A NaN angle fails too, since NaN
// is not less than anything.
void ExpectSameRotation(Quaternion a, Quaternion b, float degrees = 0.01f) {
    EXPECT_LT(Quaternion::Angle(a, b), degrees)
        << "(" << a.x << ", " << a.y << ", " << a.z << ", " << a.w << ") vs (" << b.x << ", " << b.y
        << ", " << b.z << ", " << b.w << ")";
}

TEST(Quaternion, YawOfNinetyTurnsForwardToRight) {
    EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    EXPECT_EQ(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), Vector3::right());
    // Positive pitch looks down, not up.
    EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    const Vector3 e{20, 30, 40};
    // The rightmost factor acts on a vector first, so the product is written in reverse of the
    // order in which the turns happen.
    Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                          Quaternion::AngleAxis(e.x, Vector3::right()) *
                          Quaternion::AngleAxis(e.z, Vector3::forward());
    ExpectSameRotation(Quaternion::Euler(e), composed, 1e-3f);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in, out;
    };
    // Angles are read back in 0..360, so -10 returns as 350. An x of 180 is expressed as y 180 and
    // z 180 instead. With x at 90, y and z turn about the same line: z reads 0 and y takes the
    // difference, 30 - 20 = 10. At -90 y takes the sum, 30 + 20 = 50.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{0, 90, 0}, {0, 90, 0}},
        {{0, 270, 0}, {0, 270, 0}},
        {{45, 180, 0}, {45, 180, 0}},
        {{80, 10, 350}, {80, 10, 350}},
        {{0, 0, 359.5f}, {0, 0, 359.5f}},
        {{0, 720, 0}, {0, 0, 0}},
        {{180, 0, 0}, {0, 180, 180}},
        {{90, 30, 0}, {90, 30, 0}},
        {{270, 0, 0}, {270, 0, 0}},
        {{90, 30, 20}, {90, 10, 0}},
        {{-90, 30, 20}, {270, 50, 0}},
    };
    for (const auto& c : cases) {
        Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(e[axis], 0.0f);
            EXPECT_LT(e[axis], 360.0f);
            // The wrapped difference lets a reading of 359.99 match an expected 0.
            EXPECT_NEAR(Mathf::DeltaAngle(e[axis], c.out[axis]), 0.0f, 0.02f)
                << "axis " << axis << " of (" << c.in.x << ", " << c.in.y << ", " << c.in.z
                << ") read " << e[axis];
        }
        // Rebuilding the rotation from the angles read also confirms that the expected triples
        // describe the same turn.
        ExpectSameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in), 0.02f);
    }
}

TEST(Quaternion, LookRotation) {
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    Quaternion q = Quaternion::LookRotation(Vector3::zero(), Vector3::zero());
    // One NaN or infinite component is enough to make the sum non-finite.
    EXPECT_TRUE(std::isfinite(q.x + q.y + q.z + q.w));

    ExpectSameRotation(Quaternion::LookRotation({5, 0, 0}), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back()), Quaternion::Euler(0, 180, 0));

    Quaternion tilted = Quaternion::LookRotation({1, 1, 0}, Vector3::up());
    EXPECT_EQ(tilted * Vector3::forward(), Vector3(1, 1, 0).normalized());
    EXPECT_NEAR(Vector3::Dot(tilted * Vector3::right(), Vector3::up()), 0.0f, 1e-5f)
        << "no roll: right stays level";

    // Forward parallel to up gives a zero cross product, so the right axis must come from
    // elsewhere. Roll is then arbitrary, and only the forward direction is checked.
    Quaternion straightUp = Quaternion::LookRotation(Vector3::up(), Vector3::up());
    EXPECT_EQ(straightUp * Vector3::forward(), Vector3::up());
}

TEST(Quaternion, InterpolationClampsAndTakesTheShortWay) {
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, -1.0f), a);
    ExpectSameRotation(Quaternion::Lerp(a, b, 5.0f), b);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));

    // The negated form has a negative dot product with a. Without a sign flip, halfway would be a
    // turn of 135 degrees the other way instead of 45.
    Quaternion negated{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Slerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::Lerp(a, negated, 0.5f), Quaternion::Euler(0, 45, 0));
    EXPECT_EQ(b, negated) << "q and -q are one rotation";
}

TEST(Quaternion, FromToRotation) {
    // The inputs need not have unit length. Two rows hold opposite vectors, whose cross product is
    // zero, so any perpendicular axis will do for the half turn.
    const Vector3 pairs[][2] = {
        {{0, 0, 1}, {1, 0, 0}},  {{1, 2, 3}, {-3, 0.5f, 2}}, {{0, 2, 0}, {0, 0, -3}},
        {{0, 0, 1}, {0, 0, -1}}, {{1, 0, 0}, {-1, 0, 0}},    {{0, 1, 0}, {0, 1, 0}},
    };
    for (const auto& p : pairs) {
        Quaternion q = Quaternion::FromToRotation(p[0], p[1]);
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        EXPECT_EQ(q * p[0].normalized(), p[1].normalized())
            << p[0].x << "," << p[0].y << "," << p[0].z << " -> " << p[1].x << "," << p[1].y << ","
            << p[1].z;
    }
    // Mapping one direction onto another still allows extra twist about the target; the total
    // angle of 45 excludes it.
    EXPECT_NEAR(
        Quaternion::Angle(Quaternion::identity(), Quaternion::FromToRotation({1, 0, 0}, {1, 1, 0})),
        45.0f, 1e-3f)
        << "shortest arc";
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero(), Vector3::up()), Quaternion::identity());
}

TEST(Quaternion, RotateTowardsStepsWithoutOvershoot) {
    Quaternion from = Quaternion::identity(), to = Quaternion::Euler(0, 90, 0);
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 1e-3f);
    ExpectSameRotation(Quaternion::RotateTowards(from, to, 500), to);
    // Start and goal coincide, so a step computed as 10 divided by the remaining angle would
    // divide by zero.
    ExpectSameRotation(Quaternion::RotateTowards(to, to, 10), to);
}

TEST(Quaternion, AngleInverseAndAxisAngle) {
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0)), 20.0f,
                1e-3f);
    // The dot product of these two differs from 1 by only about 1e-7, close to float resolution. A
    // shortcut that treats a dot near 1 as no rotation would return 0.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0.05f, 0)), 0.05f,
                1e-3f)
        << "small angles are not swallowed";

    Quaternion q = Quaternion::Euler(25, -60, 110);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity());
    EXPECT_EQ(Quaternion::Inverse(q) * (q * Vector3(1, 2, 3)), Vector3(1, 2, 3));

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(70, Vector3(1, 1, 0)).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_EQ(axis, Vector3(1, 1, 0).normalized());
    Quaternion::identity().ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // The identity has no axis of its own, yet callers still get one of unit length.
    EXPECT_NEAR(axis.magnitude(), 1.0f, 1e-6f);

    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
    // A length of zero cannot be divided out, so the identity stands in.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity());
    EXPECT_EQ(Quaternion(0, 0, 0, 2).normalized(), Quaternion::identity());
}

}  // namespace
