/*
 * Checks the random generator, whose static functions all draw from one shared stream. Each test
 * sets a fixed seed first, so its statistical bounds give the same outcome on every run. The
 * fixture saves the stream's state before a test and restores it afterwards.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Random.h"

using engine::Quaternion;
using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {

class RandomTest : public ::testing::Test {
  protected:
    // The stream is shared; put it back so other tests see what they would have seen.
    void SetUp() override { saved_ = Random::state(); }
    // This runs even when a fatal assertion ends the test early, so the shared stream is restored
    // then too.
    void TearDown() override { Random::SetState(saved_); }

  private:
    Random::State saved_;
};

TEST_F(RandomTest, SameSeedSameSequence) {
    // Mixes three kinds of draw, so a difference in how much of the stream any of them consumes
    // would show up.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) {
            values.push_back(Random::value());
            values.push_back(static_cast<float>(Random::Range(-100, 100)));
            values.push_back(Random::Range(-1.0f, 1.0f));
        }
        return values;
    };
    Random::InitState(1234);
    std::vector<float> first = draw();
    Random::InitState(1234);
    EXPECT_EQ(draw(), first);
    Random::InitState(1235);
    EXPECT_NE(draw(), first);

    Random::InitState(7);
    // One draw first, so the saved state lies in mid-stream and not at a fresh seed.
    Random::value();
    Random::State mid = Random::state();
    float next = Random::value();
    Random::SetState(mid);
    EXPECT_EQ(Random::value(), next);
}

TEST_F(RandomTest, IntRangeEdges) {
    Random::InitState(99);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5) << "max <= min gives min";
    EXPECT_EQ(Random::Range(3, 4), 3);
    bool seen[4] = {};
    for (int i = 0; i < 400; ++i) {
        int r = Random::Range(0, 4);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 4) << "max is exclusive";
        seen[r] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
    // hi - lo is 2^32 - 1, which overflows int, so the width must be computed in an unsigned or
    // wider type.
    const int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    for (int i = 0; i < 100; ++i) {
        int r = Random::Range(lo, hi);
        EXPECT_LT(r, hi);
    }
}

TEST_F(RandomTest, FloatsStayInsideTheirRanges) {
    Random::InitState(3);
    float lowest = 1, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
        // Reversed float bounds still span the interval, whereas the int version returns its first
        // argument.
        float r = Random::Range(2.0f, -2.0f);
        ASSERT_GE(r, -2.0f);
        ASSERT_LE(r, 2.0f);
    }
    // About 50 of 5000 even draws fall below 0.01, so missing that zone would point to a skewed
    // range.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(Random::Range(4.0f, 4.0f), 4.0f);
}

TEST_F(RandomTest, GeometricSamples) {
    Random::InitState(11);
    Vector3 sum;
    for (int i = 0; i < 4000; ++i) {
        Vector3 on = Random::onUnitSphere();
        ASSERT_NEAR(on.magnitude(), 1.0f, 1e-5f);
        sum += on;
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
        Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // The mean of 4000 independent unit vectors is typically about 1 / sqrt(4000) = 0.016 long, so
    // 0.05 leaves roughly threefold room.
    EXPECT_LT((sum / 4000.0f).magnitude(), 0.05f) << "no preferred direction";
}

}  // namespace
