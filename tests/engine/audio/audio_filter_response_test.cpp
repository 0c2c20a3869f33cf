#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/audio/AudioFilterResponse.h"

using namespace engine;

namespace {

TEST(FilterGainsFor, CutoffsBecomeBandGainsAtTheReferenceFrequencies) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float lowPass, highPass;
        float gainHF, gainLF;
    } cases[] = {
        {0, 0, 1, 1},                                              // no filters
        {-5, nan, 1, 1},                                           // nonsense is no filter
        {5000, 0, 1 / std::sqrt(2.0f), 1},                         // cutoff on the reference: -3 dB
        {500, 0, 1 / std::sqrt(101.0f), 1},                        // a muffled engine behind glass
        {22000, 0, 1 / std::sqrt(1 + 0.0517f), 1},                 // barely touched
        {0, 250, 1, 1 / std::sqrt(2.0f)},                          // high-pass on its reference
        {0, 2500, 1, 1 / std::sqrt(101.0f)},                       // thin radio sound
        {0, 10, 1, 1 / std::sqrt(1.0016f)},                        // barely touched
        {1000, 1000, 1 / std::sqrt(26.0f), 1 / std::sqrt(17.0f)},  // both: a band
    };
    for (const auto& c : cases) {
        const FilterGains g = FilterGainsFor(c.lowPass, c.highPass);
        EXPECT_NEAR(g.gainHF, c.gainHF, 1e-3f) << c.lowPass << " / " << c.highPass;
        EXPECT_NEAR(g.gainLF, c.gainLF, 1e-3f) << c.lowPass << " / " << c.highPass;
        EXPECT_EQ(g.flat(), c.lowPass <= 0 && !(c.highPass > 0));
    }
}

}  // namespace
