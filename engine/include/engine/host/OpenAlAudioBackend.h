#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioFilterResponse.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace engine {

/// Plays the audio system's voices through OpenAL: one source per playing voice (sources are
/// reused once their voice stops), one buffer per clip, synthesised and uploaded the first
/// time the clip plays. The engine keeps the time and the mix: each frame a voice's gain is
/// its gain times its distance roll-off blended by its spatial blend, OpenAL only pans 3D
/// voices (its own attenuation is off). A voice the audio system did not update in a frame is
/// paused (source or listener pause) and resumes with its next update. The Doppler shift is the
/// engine's (in each voice's pitch); low- and high-pass filters go through the device's effects
/// extension (ALC_EXT_EFX) as one band-pass filter per source; without the extension they are
/// not heard and everything else plays as before. Clips with more than two channels play mixed
/// to mono.
class OpenAlAudioBackend final : public AudioBackend {
  public:
    /// Opens the default output device; null, with no line, when there is none. The effects
    /// extension is used where the device offers it, unless `useEffects` is false.
    static std::unique_ptr<OpenAlAudioBackend> Open(bool useEffects = true);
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
    /// The pitch OpenAL has for a voice (-1 without that voice).
    float pitchOf(int id) const;
    /// True when filters reach the sound through the effects extension.
    bool effectsAvailable() const { return efx_ != nullptr; }
    /// The high- and low-band gains of the filter on a voice's source; both 1 without a filter
    /// (or a voice, or the extension).
    FilterGains filterOf(int id) const;

  private:
    struct Efx;
    struct Voice {
        int id = 0;
        unsigned source = 0;
        unsigned filter = 0;  ///< the source's band-pass, made when first needed; 0 for none
        long long frame = 0;  ///< the last frame it was started or updated in
        bool paused = false;
        bool filtered = false;  ///< the filter is attached to the source
    };
    struct IdleSource {
        unsigned source = 0;
        unsigned filter = 0;
    };
    OpenAlAudioBackend(ALCdevice_struct* device, ALCcontext_struct* context,
                       std::unique_ptr<Efx> efx);
    const Voice* Find(int id) const;
    unsigned BufferFor(const AudioClip& clip);
    Voice* Find(int id);
    void Apply(Voice& v, const AudioVoice& voice);
    void ApplyFilter(Voice& v, const AudioVoice& voice);

    ALCdevice_struct* device_;
    ALCcontext_struct* context_;
    std::vector<Voice> voices_;
    std::unique_ptr<Efx> efx_;  ///< null without the effects extension
    std::vector<IdleSource> idleSources_;
    std::unordered_map<int, unsigned> buffers_;  ///< by clip instance id
    std::vector<float> samples_;
    std::vector<short> pcm_;
    long long frame_ = 0;
    bool warnedSources_ = false;
};

}  // namespace engine
