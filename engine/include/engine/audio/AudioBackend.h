#pragma once
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class AudioClip;

/// One sound being played: a source's clip or one of its one-shots. The pointers are valid
/// for the call only.
struct AudioVoice {
    int id = 0;  ///< stable from start to stop
    const AudioClip* clip = nullptr;
    float time = 0.0f;  ///< s into the clip
    bool loop = false;
    /// Volume, mute, one-shot scale, mixer group and the listener's volume and pause; the
    /// distance roll-off is left to the backend (see `distanceGain` for the headless value).
    float gain = 1.0f;
    float distanceGain = 1.0f;
    float pitch = 1.0f;
    /// Pitch factor of the Doppler shift (1 for none); the engine's clock already runs at
    /// pitch × doppler.
    float doppler = 1.0f;
    Vector3 position;
    float spatialBlend = 0.0f;
    float minDistance = 1.0f;    ///< m
    float maxDistance = 500.0f;  ///< m
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float dopplerLevel = 1.0f;
    float lowPassCutoff = 0.0f;   ///< Hz; 0 without a low-pass filter
    float highPassCutoff = 0.0f;  ///< Hz; 0 without a high-pass filter
};

struct AudioListenerState {
    Vector3 position;
    Vector3 velocity;  ///< m/s, from its movement since the last frame
    Quaternion rotation;
    float volume = 1.0f;
    bool paused = false;
};

/// Where sound goes. The window host plays voices through OpenAL; headless nothing is heard
/// and the audio system still keeps every source's playback time.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    virtual void BeginFrame(const AudioListenerState& listener) {}
    virtual void StartVoice(const AudioVoice& voice) {}
    /// Once per frame for every voice still playing.
    virtual void UpdateVoice(const AudioVoice& voice) {}
    virtual void StopVoice(int id) {}
    virtual void EndFrame() {}
};

/// The headless backend: counts voices.
class NullAudioBackend final : public AudioBackend {
  public:
    void StartVoice(const AudioVoice&) override {
        ++started;
        ++active;
    }
    void StopVoice(int) override {
        ++stopped;
        --active;
    }

    int started = 0;
    int stopped = 0;
    int active = 0;
};

}  // namespace engine
