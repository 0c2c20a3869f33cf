/*
 * Checks the vector types, mostly in their three-component form. Equality on Vector3 has a
 * tolerance, so EXPECT_EQ on vectors is a near comparison, and finer checks go through a length,
 * an angle or a single component. Inputs with no direction must give finite results. The damping
 * test carries its velocity between calls, and the index test captures the log to count errors.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/core/Vector4.h"

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {

TEST(Vector3, ConventionsOfTheFrame) {
    // Swapping the operands would negate a cross product, so these two lines fix its operand order
    // and sign.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    // The axis decides the sign: seen about up, forward to right is positive, and to left
    // negative.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90);
}

TEST(Vector3, DegenerateInputsGiveZeroNotNaN) {
    // Not zero, but short enough that normalizing gives up instead of scaling what may be rounding
    // noise to full length.
    Vector3 tiny{1e-7f, 0, 0};
    EXPECT_EQ(tiny.normalized(), Vector3::zero());
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_EQ(Vector2(0, 1e-7f).normalized(), Vector2::zero());
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    EXPECT_EQ(Vector3::Project(Vector3::one(), Vector3::zero()), Vector3::zero());
    // A zero vector has no direction to turn from, so only a finite result is required.
    EXPECT_TRUE(Vector3::IsFinite(Vector3::Slerp(Vector3::zero(), Vector3::up(), 0.5f)));
    EXPECT_FALSE(Vector3::IsFinite({0, Mathf::Infinity, 0}));
    EXPECT_FALSE(Vector3::IsFinite({std::nanf(""), 0, 0}));
}

TEST(Vector3, AnglesIncludingNearlyParallel) {
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::forward(), Vector3::back()), 180);
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {5, 5, 0}), 45);
    // Rounding can push the cosine of parallel vectors slightly above 1, where acos returns NaN;
    // the answer must be exactly 0.
    EXPECT_EQ(Vector3::Angle({1, 1, 1}, {2, 2, 2}), 0.0f);
}

TEST(Vector3, SlerpTurnsDirectionAndBlendsLength) {
    // Lengths 1 and 3 blend to 2 while the direction turns 45 degrees. A straight Lerp would give
    // (1.5, 0, 0.5), only about 1.58 long.
    Vector3 mid = Vector3::Slerp(Vector3::forward(), Vector3::right() * 3.0f, 0.5f);
    EXPECT_NEAR(mid.magnitude(), 2.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Angle(mid, Vector3::forward()), 45.0f, 1e-3f);
    EXPECT_EQ(Vector3::Slerp(Vector3::forward(), Vector3::right(), 2.0f), Vector3::right());

    // A straight blend would pass through zero here. Any perpendicular is acceptable, so the test
    // checks the length and the right angle but not the direction.
    Vector3 half = Vector3::Slerp(Vector3::forward(), Vector3::back(), 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f) << "opposite vectors turn through a perpendicular";
    EXPECT_NEAR(Vector3::Dot(half, Vector3::forward()), 0.0f, 1e-5f);
}

TEST(Vector3, ProjectionsReflectionAndClamps) {
    Vector3 v{3, 4, 5};
    // The factor of 7 shows that the length of the vector projected onto does not matter.
    EXPECT_EQ(Vector3::Project(v, Vector3::up() * 7.0f), Vector3(0, 4, 0));
    EXPECT_EQ(Vector3::ProjectOnPlane(v, Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 1, 0}, 2), Vector3(0, 1, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 4), Vector3(4, 0, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 4), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 3), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, -1), Vector3(-10, 0, 0));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::Min({1, 5, 3}, {4, 2, 6}), Vector3(1, 2, 3));
    EXPECT_EQ(Vector3::Max({1, 5, 3}, {4, 2, 6}), Vector3(4, 5, 6));
}

TEST(Vector3, EqualityIsApproximate) {
    // The tolerance lies between these two offsets, 5e-6 and 2e-5.
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + 5e-6f, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1 + 2e-5f, 2, 3));
}

TEST(Vector3, ConversionsWithTwoAndFourComponents) {
    // These conversions are implicit: a missing z becomes 0, and surplus components are dropped
    // without a warning.
    Vector3 fromTwo = Vector2(1, 2);
    EXPECT_EQ(fromTwo, Vector3(1, 2, 0));
    Vector2 dropped = Vector3(1, 2, 3);
    EXPECT_EQ(dropped, Vector2(1, 2));
    Vector3 fromFour = Vector4(1, 2, 3, 4);
    EXPECT_EQ(fromFour, Vector3(1, 2, 3));
    EXPECT_EQ(Vector4(Vector3(1, 2, 3), 1).w, 1.0f);
}

TEST(Vector3, SmoothDampConvergesAndSurvivesZeroTimes) {
    Vector3 position{0, 0, 0}, velocity;
    const Vector3 goal{3, -4, 12};
    // 120 frames make 2 s, eight times the smoothing time, which is ample for settling within
    // 0.01.
    for (int frame = 0; frame < 120; ++frame)
        position =
            Vector3::SmoothDamp(position, goal, velocity, 0.25f, Mathf::Infinity, 1.0f / 60.0f);
    EXPECT_LT(Vector3::Distance(position, goal), 0.01f);

    Vector3 v{1, 1, 1};
    // A smoothing time of zero would be a divisor of zero in the usual spring formula.
    Vector3 p = Vector3::SmoothDamp({0, 0, 0}, goal, v, 0.0f, Mathf::Infinity, 0.02f);
    EXPECT_TRUE(Vector3::IsFinite(p) && Vector3::IsFinite(v));
    // v still holds whatever the previous call left in it, so the zero step starts with that
    // velocity.
    Vector3 still = Vector3::SmoothDamp(goal, goal, v, 0.3f, Mathf::Infinity, 0.0f);
    EXPECT_TRUE(Vector3::IsFinite(still) && Vector3::IsFinite(v));
    EXPECT_EQ(still, goal);

    // Both have to be reset, or the capped run would start from the old goal.
    velocity = Vector3::zero();
    position = Vector3::zero();
    for (int frame = 0; frame < 10; ++frame)
        position = Vector3::SmoothDamp(position, {100, 0, 0}, velocity, 0.1f, 5.0f, 0.1f);
    // The cap limits the length of the whole movement.
    EXPECT_LE(position.magnitude(), 5.0f + 1e-3f) << "1 s at 5 m/s";
}

TEST(Vector3, OutOfRangeIndexLogsAndTouchesNothing) {
    engine::Debug::Capture log;
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v[2], 3.0f);
    v[1] = 7.0f;
    // The out-of-range write must go to storage outside the vector, leaving x, y and z alone.
    v[3] = 9.0f;
    v[-1] = 9.0f;
    EXPECT_EQ(v, Vector3(1, 7, 3));
    // Being const, w and u use the reading operator, which returns 0 for a bad index.
    const Vector4 w{1, 2, 3, 4};
    EXPECT_EQ(w[4], 0.0f);
    const Vector2 u{1, 2};
    EXPECT_EQ(u[2], 0.0f);
    // v[3], v[-1], w[4] and u[2] each log once; the valid accesses log nothing.
    EXPECT_EQ(log.Errors(), 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Vector3 index 3 out of range 0..2"));
}

}  // namespace
