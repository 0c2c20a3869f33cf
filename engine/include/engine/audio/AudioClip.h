#pragma once
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {

enum class AudioWave { Silence, Sine, Square, Triangle, Sawtooth, Noise };

/// What a synthesised clip sounds like. The game ships no sound files: each clip is a tone
/// described by these numbers and generated sample by sample when something reads it.
struct AudioTone {
    AudioWave wave = AudioWave::Sine;
    float pitch = 440.0f;   ///< Hz at the start
    float endPitch = 0.0f;  ///< Hz at the end, a linear sweep; 0 keeps `pitch`
    float volume = 0.5f;    ///< peak amplitude, 0..1
    float fadeIn = 0.0f;    ///< s of linear rise
    float fadeOut = 0.0f;   ///< s of linear fall before the end
};

/// A sound asset: its length, sample rate and channels, and either written sample data or the
/// tone it is synthesised from. Loaded by name from JSON
/// ({"type":"AudioClip","length":1.2,"frequency":44100,"channels":1,
///   "tone":{"wave":"sine","pitch":110,"endPitch":0,"volume":0.5,"fadeIn":0,"fadeOut":0.1}})
/// or made in code with Create.
class AudioClip : public Object {
  public:
    /// Null with an error line when the length is not above 0 (or above an hour), the channels
    /// are outside 1..8 or the frequency outside 1000..192000 Hz.
    static std::shared_ptr<AudioClip> Create(std::string name, float lengthSeconds, int channels,
                                             int frequency);

    float length() const;                     ///< s
    int samples() const { return samples_; }  ///< per channel
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }  ///< Hz

    const AudioTone& tone() const { return tone_; }
    void SetTone(const AudioTone& tone) { tone_ = tone; }

    /// Interleaved samples from `offsetSamples` (per channel) on, wrapping at the end as a
    /// looping source would. Written data when there is some, the tone otherwise.
    bool GetData(std::span<float> data, int offsetSamples) const;
    /// Writes interleaved samples from `offsetSamples` on; data past the end is refused with an
    /// error line. After the first write the clip plays its data, not its tone.
    bool SetData(std::span<const float> data, int offsetSamples);

    void FromJson(const nlohmann::json& json);

  private:
    bool Configure(float lengthSeconds, int channels, int frequency);
    float Synthesise(long long frame) const;

    int samples_ = 0;
    int channels_ = 1;
    int frequency_ = 44100;
    AudioTone tone_;
    std::vector<float> data_;
};

}  // namespace engine
