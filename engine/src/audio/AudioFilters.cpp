#include "engine/audio/AudioFilters.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

// The source on the object picks its filters up when it is enabled; a filter switched later
// tells it.
void Tell(const Component* filter) {
    if (auto* source = filter->GetComponent<AudioSource>()) source->RefreshFilters();
}

}  // namespace

void AudioLowPassFilter::OnEnable() {
    Tell(this);
}
void AudioLowPassFilter::OnDisable() {
    Tell(this);
}
void AudioHighPassFilter::OnEnable() {
    Tell(this);
}
void AudioHighPassFilter::OnDisable() {
    Tell(this);
}

}  // namespace engine
