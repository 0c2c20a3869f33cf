#pragma once
#include <memory>
#include <string>

namespace engine {
class AudioClip;
class AudioMixerGroup;
class AudioSource;
class GameObject;
}  // namespace engine

/// Makes a vehicle's positional sound sources: each on its own object under one container
/// "All Audio Sources" below the asking object, all with the same 3D settings.
class MOTA_AudioSource {
  public:
    static engine::AudioSource* NewAudioSource(std::shared_ptr<engine::AudioMixerGroup> audioMixer,
                                               engine::GameObject* go, const std::string& audioName,
                                               float minDistance, float maxDistance, float volume,
                                               std::shared_ptr<engine::AudioClip> audioClip,
                                               bool loop, bool playNow, bool destroyAfterFinished);
    static engine::AudioSource* NewAudioSource(engine::GameObject* go, const std::string& audioName,
                                               float minDistance, float maxDistance, float volume,
                                               std::shared_ptr<engine::AudioClip> audioClip,
                                               bool loop, bool playNow, bool destroyAfterFinished);
    /// The settings every vehicle source shares, with this sound's distances, volume and clip;
    /// a null mixer leaves the source's routing as it is.
    static void Configure(engine::AudioSource& source,
                          std::shared_ptr<engine::AudioMixerGroup> audioMixer, float minDistance,
                          float maxDistance, float volume,
                          std::shared_ptr<engine::AudioClip> audioClip, bool loop);
    static void NewHighPassFilter(engine::AudioSource* source, float freq, int level);
    static void NewLowPassFilter(engine::AudioSource* source, float freq);
};
