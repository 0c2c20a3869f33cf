#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

/// Cuts the highs of the AudioSource on the same object above the cutoff.
class AudioLowPassFilter : public Behaviour {
  public:
    float cutoffFrequency = 5000.0f;  ///< Hz
    float lowpassResonanceQ = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

/// Cuts the lows of the AudioSource on the same object below the cutoff.
class AudioHighPassFilter : public Behaviour {
  public:
    float cutoffFrequency = 5000.0f;  ///< Hz
    float highpassResonanceQ = 1.0f;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
