/*
 * Checks the scalar maths helpers against hand-worked numbers, largely through local tables that a
 * loop feeds to the function under test. The damping tests work differently: they carry a velocity
 * variable from call to call, because the function reads and updates it by reference. The noise
 * test walks a slanted line of sample points and checks range, repeatability, smoothness and
 * spread.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Mathf.h"

using engine::Mathf;

namespace {

// One row serves three functions: a and b are the from and to angles for DeltaAngle, but value and
// length for Repeat and PingPong.
struct AngleCase {
    float a, b, expected;
};

TEST(Mathf, DeltaAngleRepeatPingPongTable) {
    // The result is the signed shortest turn: 350 to 10 gives 20, and 0 to 190 gives 190 - 360 =
    // -170. An exact half turn must come out as +180.
    const AngleCase delta[] = {
        {0, 90, 90},    {350, 10, 20}, {10, 350, -20}, {0, 180, 180},
        {0, 190, -170}, {720, 30, 30}, {-30, 30, 60},  {45, 45, 0},
    };
    for (const auto& c : delta)
        EXPECT_NEAR(Mathf::DeltaAngle(c.a, c.b), c.expected, 1e-4f) << c.a << "->" << c.b;

    // Wrapping follows floor, not fmod: -0.5 over 5 gives 4.5. The length itself wraps to 0, and a
    // zero or negative length gives 0.
    const AngleCase repeat[] = {
        {5.5f, 5, 0.5f}, {-0.5f, 5, 4.5f}, {10, 5, 0}, {0, 5, 0}, {3, 0, 0}, {3, -2, 0},
    };
    for (const auto& c : repeat)
        EXPECT_NEAR(Mathf::Repeat(c.a, c.b), c.expected, 1e-5f) << c.a << " % " << c.b;

    // The wave repeats every two lengths: with length 2, 3 folds back to 4 - 3 = 1 and 5 starts
    // over at 1.
    const AngleCase pingPong[] = {
        {0, 2, 0}, {1, 2, 1}, {2, 2, 2}, {3, 2, 1}, {4, 2, 0}, {5, 2, 1}, {-1, 2, 1}, {7, 0, 0},
    };
    for (const auto& c : pingPong)
        EXPECT_NEAR(Mathf::PingPong(c.a, c.b), c.expected, 1e-5f) << c.a << " in " << c.b;
}

TEST(Mathf, RoundsHalfToEven) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even neighbour, so 2.5 drops to 2 while 3.5 climbs to 4. 0.49999997f is the
    // float just below a half: floor(x + 0.5f) would give 1 for it, since the float sum already
    // rounds up to 1.
    const Case cases[] = {
        {0.5f, 0},   {1.5f, 2}, {2.5f, 2}, {3.5f, 4},        {-0.5f, 0},  {-1.5f, -2},
        {-2.5f, -2}, {2.4f, 2}, {2.6f, 3}, {0.49999997f, 0}, {-2.6f, -3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
        // A negative zero from -0.5 would still pass, as it compares equal to 0.
        EXPECT_EQ(Mathf::Round(c.in), static_cast<float>(c.out)) << c.in;
    }
}

TEST(Mathf, IntConversionsSaturateInsteadOfOverflowing) {
    const float inf = Mathf::Infinity;
    // Casting a float beyond the int range (about 2.1e9) is undefined behaviour, so the limits
    // have to be applied before the cast.
    EXPECT_EQ(Mathf::FloorToInt(3e10f), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::CeilToInt(-3e10f), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::RoundToInt(inf), std::numeric_limits<int>::max());
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.2f), 1);
}

TEST(Mathf, InterpolationClampsAndDegenerateRanges) {
    EXPECT_EQ(Mathf::Lerp(2, 4, 1.5f), 4.0f);
    EXPECT_EQ(Mathf::Lerp(2, 4, -1.0f), 2.0f);
    EXPECT_EQ(Mathf::LerpUnclamped(2, 4, 1.5f), 5.0f);
    // A range of zero width would otherwise divide 0 by 0.
    EXPECT_EQ(Mathf::InverseLerp(3, 3, 3), 0.0f);
    EXPECT_EQ(Mathf::InverseLerp(0, 10, 25), 1.0f);
    // Angle results are not wrapped: 350 + 20 * 0.5 reads 360, not 0.
    EXPECT_NEAR(Mathf::LerpAngle(350, 10, 0.5f), 360.0f, 1e-4f);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3.0f);
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10.0f);
    EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 20, 15), 365.0f, 1e-4f);
    // The turn of 15 fits in the step of 20, so the target comes back as it was passed, 5 and not
    // 365.
    EXPECT_EQ(Mathf::MoveTowardsAngle(350, 5, 20), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_EQ(Mathf::SmoothStep(0, 10, 2.0f), 10.0f);
}

TEST(Mathf, SignPowersAndMinMax) {
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1));
    EXPECT_TRUE(Mathf::IsPowerOfTwo(1024));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(0));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(-8));
    EXPECT_FALSE(Mathf::IsPowerOfTwo(12));
    EXPECT_EQ(Mathf::NextPowerOfTwo(0), 0);
    EXPECT_EQ(Mathf::NextPowerOfTwo(1), 1);
    EXPECT_EQ(Mathf::NextPowerOfTwo(17), 32);
    EXPECT_EQ(Mathf::NextPowerOfTwo(64), 64);
    // 2^31 does not fit in an int, so here the result is smaller than the input.
    EXPECT_EQ(Mathf::NextPowerOfTwo(std::numeric_limits<int>::max()), 1 << 30);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    // A bare {} has no element type, so the list type is spelled out.
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
}

TEST(Mathf, SmoothDampNeverNaN) {
    struct Case {
        float smoothTime, deltaTime;
    };
    const Case cases[] = {{0, 0.02f},
                          {0, 0},
                          {0.3f, 0},
                          {-1, 0.02f},
                          {1e-9f, 1.0f},
                          {0.3f, 1e6f},
                          {0.3f, Mathf::Infinity}};
    for (const auto& c : cases) {
        // Starting at 10 puts the value on its goal, where a zero distance meets the infinite
        // step; infinity times zero would be NaN.
        for (float start : {0.0f, 10.0f}) {
            float velocity = 3.0f;
            float v = Mathf::SmoothDamp(start, 10.0f, velocity, c.smoothTime, Mathf::Infinity,
                                        c.deltaTime);
            EXPECT_TRUE(std::isfinite(v) && std::isfinite(velocity))
                << "smoothTime " << c.smoothTime << " dt " << c.deltaTime << " from " << start;
            float angleVelocity = 3.0f;
            float a = Mathf::SmoothDampAngle(start, 10.0f, angleVelocity, c.smoothTime, 100.0f,
                                             c.deltaTime);
            EXPECT_TRUE(std::isfinite(a) && std::isfinite(angleVelocity));
        }
    }
    float velocity = 2.0f;
    EXPECT_EQ(Mathf::SmoothDamp(1.0f, 5.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 1.0f);
    EXPECT_EQ(velocity, 2.0f) << "a zero step must not disturb the spring";
}

TEST(Mathf, SmoothDampConvergesWithoutOvershootAndHonoursMaxSpeed) {
    float value = 0.0f, velocity = 0.0f, highest = 0.0f;
    for (int frame = 0; frame < 120; ++frame) {
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // The peak is tracked every frame because the final value would hide an overshoot that had
        // already swung back.
        highest = Mathf::Max(highest, value);
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
    EXPECT_LE(highest, 10.0f);

    value = 0.0f;
    velocity = 0.0f;
    for (int frame = 0; frame < 10; ++frame)
        value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 5.0f, 0.1f);
    EXPECT_LE(value, 5.0f + 1e-3f) << "1 s at 5 units/s";

    float angle = 350.0f, angleVelocity = 0.0f;
    for (int frame = 0; frame < 120; ++frame)
        angle = Mathf::SmoothDampAngle(angle, 10.0f, angleVelocity, 0.2f, Mathf::Infinity, 0.02f);
    // The angle may have settled at 370 rather than 10, so only the wrapped difference is
    // meaningful.
    EXPECT_NEAR(Mathf::DeltaAngle(angle, 10.0f), 0.0f, 0.01f);
    EXPECT_GT(angle, 350.0f) << "went the short way across 0";
}

TEST(Mathf, PerlinNoiseIsDeterministicSmoothAndInRange) {
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        float x = i * 0.137f - 50.0f, y = i * 0.071f + 3.0f;
        float n = Mathf::PerlinNoise(x, y);
        // A fatal check stops at the first bad sample instead of reporting up to 2000 of them.
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        EXPECT_EQ(n, Mathf::PerlinNoise(x, y));
        EXPECT_NEAR(n, Mathf::PerlinNoise(x + 1e-3f, y), 0.01f);
        lo = Mathf::Min(lo, n);
        hi = Mathf::Max(hi, n);
    }
    // A function that always returned 0.5 would pass every check in the loop; the spread rules
    // that out.
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
    // Gradient noise is zero at whole-number coordinates, which lands on the middle of the 0..1
    // range.
    EXPECT_EQ(Mathf::PerlinNoise(3.0f, -7.0f), 0.5f);
    EXPECT_EQ(Mathf::PerlinNoise(1e30f, std::numeric_limits<float>::quiet_NaN()), 0.5f);
}

}  // namespace
