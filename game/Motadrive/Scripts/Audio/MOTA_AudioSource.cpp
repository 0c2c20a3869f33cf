/*
 * Builds audio sources for a game object and applies shared playback settings to them. Each
 * request finds or creates the container below the asking object, hangs a new holder under it,
 * adds the source and passes it through Configure before any playback starts. The overload without
 * a mixer forwards to the full one with a null mixer, and the filter helpers extend a source that
 * already exists.
 */
#include "Motadrive/Scripts/Audio/MOTA_AudioSource.h"

#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {
constexpr const char* kContainerName = "All Audio Sources";

// Compares direct children by exact name, so later sounds of the same object share the container
// made for the first. Renaming it in the scene would lead to a second one.
Transform* Container(GameObject* go) {
    Transform* owner = go->transform();
    for (int i = 0; i < owner->childCount(); ++i) {
        Transform* child = owner->GetChild(i);
        if (child && child->gameObject()->name == kContainerName) return child;
    }
    Transform* container = GameObject::Create(kContainerName, owner)->transform();
    container->SetLocalPosition(Vector3::zero());
    container->SetLocalRotation(Quaternion::identity());
    return container;
}
}  // namespace

AudioSource* MOTA_AudioSource::NewAudioSource(std::shared_ptr<AudioMixerGroup> audioMixer,
                                              GameObject* go, const std::string& audioName,
                                              float minDistance, float maxDistance, float volume,
                                              std::shared_ptr<AudioClip> audioClip, bool loop,
                                              bool playNow, bool destroyAfterFinished) {
    if (!go) {
        Debug::LogError("MOTA_AudioSource: no object to hold the sound " + audioName);
        return nullptr;
    }
    Transform* container = Container(go);
    GameObject* holder = GameObject::Create(audioName, container);
    // The world pose is copied from the asking object, so the sound starts there even if the
    // container has been moved.
    holder->transform()->SetPositionAndRotation(go->transform()->position(),
                                                go->transform()->rotation());
    auto* source = holder->AddComponent<AudioSource>();
    Configure(*source, std::move(audioMixer), minDistance, maxDistance, volume,
              std::move(audioClip), loop);
    if (playNow) {
        source->playOnAwake = true;
        source->Play();
    } else {
        source->playOnAwake = false;
    }
    // The length is read back from the source because audioClip has been moved from by now. A 1.5
    // s clip keeps its holder for 1.5 s; without a clip the delay is 0.
    if (destroyAfterFinished)
        Object::Destroy(holder, source->clip() ? source->clip()->length() : 0.0f);
    return source;
}

void MOTA_AudioSource::Configure(AudioSource& source, std::shared_ptr<AudioMixerGroup> audioMixer,
                                 float minDistance, float maxDistance, float volume,
                                 std::shared_ptr<AudioClip> audioClip, bool loop) {
    if (audioMixer) source.outputAudioMixerGroup = std::move(audioMixer);
    source.SetMinDistance(minDistance);
    source.SetMaxDistance(maxDistance);
    source.SetVolume(volume);
    source.SetClip(std::move(audioClip));
    source.loop = loop;
    source.SetDopplerLevel(0.5f);
    source.ignoreListenerPause = false;
    source.ignoreListenerVolume = false;
    source.rolloffMode = AudioRolloffMode::Logarithmic;
    // Two zero distances select plain 2D sound (blend 0). Any other pair, such as 10 and 100,
    // gives full 3D (blend 1).
    source.SetSpatialBlend(maxDistance == 0.0f && minDistance == 0.0f ? 0.0f : 1.0f);
}

AudioSource* MOTA_AudioSource::NewAudioSource(GameObject* go, const std::string& audioName,
                                              float minDistance, float maxDistance, float volume,
                                              std::shared_ptr<AudioClip> audioClip, bool loop,
                                              bool playNow, bool destroyAfterFinished) {
    return NewAudioSource(nullptr, go, audioName, minDistance, maxDistance, volume,
                          std::move(audioClip), loop, playNow, destroyAfterFinished);
}

// The filter sits on the source's own object, so sounds on other holders keep their tone. A null
// source is ignored.
void MOTA_AudioSource::NewHighPassFilter(AudioSource* source, float freq, int level) {
    if (!source) return;
    auto* filter = source->gameObject()->AddComponent<AudioHighPassFilter>();
    filter->cutoffFrequency = freq;
    filter->highpassResonanceQ = static_cast<float>(level);
}

void MOTA_AudioSource::NewLowPassFilter(AudioSource* source, float freq) {
    if (!source) return;
    source->gameObject()->AddComponent<AudioLowPassFilter>()->cutoffFrequency = freq;
}
