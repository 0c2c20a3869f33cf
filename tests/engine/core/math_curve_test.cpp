/*
 * Tests AnimationCurve: evaluation between keys, behaviour outside them, the ready-made curves,
 * and editing. A key holds time, value, in tangent and out tangent, and the keys stay sorted by
 * time with no time used twice. Edits report the resulting index, and bad indices are logged
 * instead of thrown.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Mathf;

namespace {

TEST(AnimationCurve, HermiteHitsKeysAndFollowsTangents) {
    AnimationCurve curve{{0, 0, 0, 2}, {1, 1, -1, 0}, {3, -2, 0, 0}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(3), -2);
    // h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125 at the middle of a unit segment.
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0.5f + 0.125f * 2 + 0.125f * 1);
    const float h = 1e-3f;
    EXPECT_NEAR((curve.Evaluate(h) - curve.Evaluate(0)) / h, 2.0f, 0.01f)
        << "leaves key 0 at its out tangent";
    EXPECT_NEAR((curve.Evaluate(1) - curve.Evaluate(1 - h)) / h, -1.0f, 0.01f)
        << "arrives at key 1 at its in tangent";
}

TEST(AnimationCurve, EndsAreClampedAndDegenerateCurvesAreSafe) {
    AnimationCurve curve = AnimationCurve::Linear(1, 10, 3, 20);
    EXPECT_EQ(curve.Evaluate(-100), 10.0f);
    EXPECT_EQ(curve.Evaluate(100), 20.0f);
    // NaN compares false with each key time, so it needs a defined result: the first value. An
    // empty curve gives 0.
    EXPECT_EQ(curve.Evaluate(std::nanf("")), 10.0f);
    EXPECT_EQ(AnimationCurve().Evaluate(5), 0.0f);
    const AnimationCurve single{{2, 7}};
    EXPECT_EQ(single.Evaluate(-1), 7.0f);
    EXPECT_EQ(single.Evaluate(9), 7.0f);
    // Both ends share one time, so just the first key is kept.
    EXPECT_EQ(AnimationCurve::Linear(2, 5, 2, 9).length(), 1);
}

TEST(AnimationCurve, LinearIsStraightAndEaseInOutIsFlatAtTheEnds) {
    AnimationCurve linear = AnimationCurve::Linear(1, 10, 3, 20);
    for (float t : {1.5f, 2.0f, 2.9f})
        EXPECT_NEAR(linear.Evaluate(t), 10 + (t - 1) * 5, 1e-4f) << t;

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 2, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(1), 0.5f);
    // Time 0.5 is a quarter of the way: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), Mathf::SmoothStep(0, 1, 0.25f));
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 4).Evaluate(0.3f), 4);
}

// Infinity put into the Hermite formula would not give a finite value, so the segment holds 1
// until the next key's time is reached.
TEST(AnimationCurve, InfiniteTangentHoldsAStep) {
    AnimationCurve step{{0, 1, 0, Mathf::Infinity}, {1, 5}};
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(step.Evaluate(1), 5.0f);
}

TEST(AnimationCurve, EditingKeepsKeysSorted) {
    AnimationCurve curve{{2, 20}, {0, 0}, {2, 99}};
    ASSERT_EQ(curve.length(), 2) << "first of a duplicated time wins";
    EXPECT_EQ(curve[1].value, 20.0f);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 11), -1);
    EXPECT_EQ(curve.AddKey(Keyframe{-1, 5}), 0);
    EXPECT_EQ(curve.AddKey(3, 30), 4);
    ASSERT_EQ(curve.length(), 5);
    for (int i = 1; i < curve.length(); ++i) EXPECT_LT(curve[i - 1].time, curve[i].time);

    // Times are now -1, 0, 1, 2, 3. Moving the first to 2.5 gives 0, 1, 2, 2.5, 3, so its new
    // index is 3.
    EXPECT_EQ(curve.MoveKey(0, {2.5f, 25}), 3);
    EXPECT_EQ(curve[3].value, 25.0f);
    EXPECT_EQ(curve.MoveKey(3, {1, 0}), 3) << "another key already sits at t=1";
    EXPECT_EQ(curve[3].time, 2.5f);
    curve.RemoveKey(0);
    EXPECT_EQ(curve.keys().front().time, 1.0f);
}

TEST(AnimationCurve, BadIndicesLogAndChangeNothing) {
    engine::Debug::Capture log;
    AnimationCurve curve{{0, 1}, {1, 2}};
    // A bad read gives a zeroed key, so this counts as the first of the three errors.
    Keyframe k = curve[5];
    EXPECT_EQ(k.time, 0.0f);
    EXPECT_EQ(k.value, 0.0f);
    curve.RemoveKey(-1);
    // Index 2 is the first one past the end of two keys.
    EXPECT_EQ(curve.MoveKey(2, {0.5f, 3}), -1);
    EXPECT_EQ(curve.length(), 2);
    EXPECT_EQ(log.Errors(), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "AnimationCurve.RemoveKey: key index -1 out of range (2 keys)"));
}

}  // namespace
