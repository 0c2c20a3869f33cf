#pragma once
#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

/// A bus that sources send their output to. Groups route into their parent, so a group's
/// level is its own volume times every parent's; a muted group silences all below it.
class AudioMixerGroup : public Object {
  public:
    static std::shared_ptr<AudioMixerGroup> Create(std::string name,
                                                   std::shared_ptr<AudioMixerGroup> parent = {});

    float volume = 1.0f;  ///< linear gain, 0..1
    bool mute = false;
    /// The group this one feeds; null feeds the master output.
    std::shared_ptr<AudioMixerGroup> parent;

    /// Volume times the parents' volumes, 0 when any of them is muted. A chain that loops back
    /// on itself is an error line and reads 0.
    float EffectiveVolume() const;
};

}  // namespace engine
