#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

/// Plays the audio system's voices through OpenAL: one source per playing voice (sources are
/// reused once their voice stops), one buffer per clip, synthesised and uploaded the first
/// time the clip plays. The engine keeps the time and the mix: each frame a voice's gain is
/// its gain times its distance roll-off blended by its spatial blend, OpenAL only pans 3D
/// voices (its own attenuation is off). A voice the audio system did not update in a frame is
/// paused (source or listener pause) and resumes with its next update. Doppler, low- and
/// high-pass filters are not applied; clips with more than two channels play mixed to mono.
class OpenAlAudioBackend final : public AudioBackend {
  public:
    /// Opens the default output device; null, with no line, when there is none.
    static std::unique_ptr<OpenAlAudioBackend> Open();
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    void BeginFrame(const AudioListenerState& listener) override;
    void StartVoice(const AudioVoice& voice) override;
    void UpdateVoice(const AudioVoice& voice) override;
    void StopVoice(int id) override;
    void EndFrame() override;

    /// Voices with a source now, and of those the ones OpenAL is playing.
    int voiceCount() const { return static_cast<int>(voices_.size()); }
    int playingCount() const;
    /// Clips uploaded so far; each clip once.
    int clipCount() const { return static_cast<int>(buffers_.size()); }
    /// The gain OpenAL has for a voice (-1 without that voice).
    float gainOf(int id) const;

  private:
    struct Voice {
        int id = 0;
        unsigned source = 0;
        long long frame = 0;  ///< the last frame it was started or updated in
        bool paused = false;
    };
    OpenAlAudioBackend(ALCdevice_struct* device, ALCcontext_struct* context);
    unsigned BufferFor(const AudioClip& clip);
    Voice* Find(int id);
    void Apply(unsigned source, const AudioVoice& voice);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::vector<Voice> voices_;
    std::vector<unsigned> idleSources_;
    std::unordered_map<int, unsigned> buffers_;  ///< by clip instance id
    std::vector<float> samples_;
    std::vector<short> pcm_;
    long long frame_ = 0;
    bool warnedSources_ = false;
};

}  // namespace engine
