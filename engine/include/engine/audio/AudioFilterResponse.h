#pragma once

namespace engine {

/// A voice's filters as band gains: `gainHF` at the high reference frequency, `gainLF` at the
/// low one, each in 0..1 (1 leaves the band as it is). This is the form the sound card's
/// effects extension takes filters in: it has no cutoff of its own.
struct FilterGains {
    static constexpr float kHighReference = 5000.0f;  ///< Hz
    static constexpr float kLowReference = 250.0f;    ///< Hz
    float gainHF = 1.0f;
    float gainLF = 1.0f;

    bool flat() const { return gainHF >= 1.0f && gainLF >= 1.0f; }
};

/// A first-order low-pass at `lowPassCutoff` and high-pass at `highPassCutoff` (Hz; 0 or less
/// for none) read at the reference frequencies. Resonance is not modelled.
FilterGains FilterGainsFor(float lowPassCutoff, float highPassCutoff);

}  // namespace engine
