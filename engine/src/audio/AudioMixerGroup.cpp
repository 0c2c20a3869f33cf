/*
 * Groups form a chain through their parents, and a source's gain is the product along it: 0.5
 * under a parent of 0.8 gives 0.4, and one muted group silences everything below it.
 */
#include "engine/audio/AudioMixerGroup.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"

namespace engine {

std::shared_ptr<AudioMixerGroup> AudioMixerGroup::Create(std::string name,
                                                         std::shared_ptr<AudioMixerGroup> parent) {
    auto group = std::make_shared<AudioMixerGroup>();
    group->name = std::move(name);
    group->parent = std::move(parent);
    return group;
}

float AudioMixerGroup::EffectiveVolume() const {
    constexpr int kDeepest = 32;  ///< groups above one source; more means the chain loops
    float gain = 1.0f;
    const AudioMixerGroup* group = this;
    for (int depth = 0; group; ++depth, group = group->parent.get()) {
        // Reached only at the 33rd group, so a chain of 32 still plays.
        if (depth == kDeepest) {
            Debug::LogError("AudioMixerGroup " + name + " routes into itself");
            return 0.0f;
        }
        if (group->mute) return 0.0f;
        gain *= Mathf::Clamp01(group->volume);
    }
    return gain;
}

}  // namespace engine
