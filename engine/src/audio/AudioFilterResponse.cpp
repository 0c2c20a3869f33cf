#include "engine/audio/AudioFilterResponse.h"

#include <cmath>

namespace engine {

namespace {
/// The gain of a first-order filter `ratio` beyond its cutoff: 1 / sqrt(1 + ratio²).
float Rolloff(float ratio) {
    return 1.0f / std::sqrt(1.0f + ratio * ratio);
}
}  // namespace

FilterGains FilterGainsFor(float lowPassCutoff, float highPassCutoff) {
    FilterGains gains;
    // NaN and non-positive cutoffs mean no filter.
    if (lowPassCutoff > 0.0f) gains.gainHF = Rolloff(FilterGains::kHighReference / lowPassCutoff);
    if (highPassCutoff > 0.0f) gains.gainLF = Rolloff(highPassCutoff / FilterGains::kLowReference);
    return gains;
}

}  // namespace engine
