/*
 * Describes a sound by its format and supplies its samples on request. While data_ is empty,
 * GetData() computes each value from the tone settings; once SetData() has stored values, it reads
 * those. Values are interleaved by channel, while offsets and samples_ count frames. Configure()
 * sets the format and drops any stored values, and FromJson() goes through it as well.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"

namespace engine {
namespace {

constexpr float kLongestClip = 3600.0f;  ///< s

// A missing or non-numeric key leaves `out` untouched, so callers pass in the current value as the
// default.
bool ReadFloat(const nlohmann::json& j, const char* key, float& out) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return false;
    out = it->get<float>();
    return true;
}

// The match is exact and case-sensitive. An unknown name leaves `out` as it was.
bool ReadWave(const std::string& text, AudioWave& out) {
    static const std::pair<const char*, AudioWave> names[] = {
        {"silence", AudioWave::Silence},   {"sine", AudioWave::Sine},
        {"square", AudioWave::Square},     {"triangle", AudioWave::Triangle},
        {"sawtooth", AudioWave::Sawtooth}, {"noise", AudioWave::Noise}};
    for (const auto& [name, wave] : names) {
        if (text == name) {
            out = wave;
            return true;
        }
    }
    return false;
}

/// A repeatable value in -1..1 per sample index, so noise clips read the same every time.
float Hash(long long n) {
    std::uint64_t x = static_cast<std::uint64_t>(n) * 0x9E3779B97F4A7C15ull;
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    // The top 24 bits, which a float holds exactly, are divided by 2^23 to give 0 up to just under
    // 2, then shifted down by 1. Index 0 gives -1.
    return static_cast<float>(x >> 40) / static_cast<float>(1ull << 23) - 1.0f;
}

}  // namespace

// Returns null when the format is refused, so callers must check the result.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int channels,
                                             int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    if (!clip->Configure(lengthSeconds, channels, frequency)) return nullptr;
    return clip;
}

// Everything is checked before anything is stored, so a refused call leaves the clip unchanged.
// The negated length test also refuses NaN.
bool AudioClip::Configure(float lengthSeconds, int channels, int frequency) {
    if (!(lengthSeconds > 0.0f && lengthSeconds <= kLongestClip) || channels < 1 || channels > 8 ||
        frequency < 1000 || frequency > 192000) {
        Debug::LogError("AudioClip " + name + ": length " + std::to_string(lengthSeconds) + " s, " +
                        std::to_string(channels) + " channels, " + std::to_string(frequency) +
                        " Hz refused");
        return false;
    }
    channels_ = channels;
    frequency_ = frequency;
    // Rounds to the nearest frame but keeps at least one: 0.0001 s at 1000 Hz is 0.1 frames and
    // would round to none. The largest allowed clip, 3600 s at 192000 Hz, is 691,200,000 frames
    // and fits an int.
    samples_ = std::max(1, static_cast<int>(std::lround(double(lengthSeconds) * frequency)));
    // Stored values were laid out for the old format and would be misread under the new one.
    data_.clear();
    return true;
}

// Derived from the rounded frame count, so it can differ slightly from the length asked for.
float AudioClip::length() const {
    return static_cast<float>(static_cast<double>(samples_) / frequency_);
}

// Computes one frame from its index alone, with no state carried between calls, so frames can be
// read in any order.
float AudioClip::Synthesise(long long frame) const {
    const double t = static_cast<double>(frame) / frequency_;
    const double total = static_cast<double>(samples_) / frequency_;
    const double f0 = tone_.pitch;
    // Without a positive end pitch the tone holds its starting pitch.
    const double f1 = tone_.endPitch > 0.0f ? tone_.endPitch : tone_.pitch;
    // The phase is the integral of a linearly swept frequency.
    const double cycles = f0 * t + (f1 - f0) * t * t / (2.0 * total);
    const double phase = cycles - std::floor(cycles);
    float wave = 0.0f;
    switch (tone_.wave) {
        case AudioWave::Silence:
            return 0.0f;
        case AudioWave::Sine:
            wave = static_cast<float>(std::sin(2.0 * Mathf::PI * phase));
            break;
        case AudioWave::Square:
            wave = phase < 0.5 ? 1.0f : -1.0f;
            break;
        case AudioWave::Triangle:
            // Rises from -1 at phase 0 through 0 at 0.25 to 1 at 0.5, then falls back.
            wave = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
            break;
        case AudioWave::Sawtooth:
            wave = static_cast<float>(2.0 * phase - 1.0);
            break;
        case AudioWave::Noise:
            wave = Hash(frame);
            break;
    }
    float envelope = 1.0f;
    // Overlapping fades take the lower of the two, not their product. In a 1 s clip with a fade-in
    // of 0.5 s and a fade-out of 1 s, t = 0.4 gives min(0.8, 0.6) = 0.6.
    if (tone_.fadeIn > 0.0f) envelope = std::min(envelope, static_cast<float>(t / tone_.fadeIn));
    if (tone_.fadeOut > 0.0f)
        envelope = std::min(envelope, static_cast<float>((total - t) / tone_.fadeOut));
    return wave * Mathf::Clamp01(tone_.volume) * Mathf::Clamp01(envelope);
}

// Fills the whole span, wrapping to the start of the clip as often as needed. For a stereo clip of
// 100 frames, offset 99 begins at value 198, and four values come from 198, 199, 0 and 1.
bool AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    if (samples_ <= 0 || offsetSamples < 0) {
        Debug::LogError("AudioClip.GetData on " + name + ": no samples at " +
                        std::to_string(offsetSamples));
        return false;
    }
    // Needs 64 bits: the largest clip with 8 channels has 5,529,600,000 values.
    const long long total = static_cast<long long>(samples_) * channels_;
    long long at = (static_cast<long long>(offsetSamples) * channels_) % total;
    for (float& out : data) {
        // Dividing by the channel count gives the frame, so every channel of a generated clip
        // carries the same value.
        out = data_.empty() ? Synthesise(at / channels_) : data_[static_cast<size_t>(at)];
        if (++at == total) at = 0;
    }
    return true;
}

// Unlike GetData(), this does not wrap: a block that runs past the end is refused whole and
// nothing is written.
bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    const long long total = static_cast<long long>(samples_) * channels_;
    const long long start = static_cast<long long>(offsetSamples) * channels_;
    if (offsetSamples < 0 || start + static_cast<long long>(data.size()) > total) {
        Debug::LogError("AudioClip.SetData on " + name + ": " + std::to_string(data.size()) +
                        " values at sample " + std::to_string(offsetSamples) + " do not fit its " +
                        std::to_string(samples_) + " samples");
        return false;
    }
    if (data_.empty()) {
        data_.resize(static_cast<size_t>(total));
        GetData(data_, 0);  // the untouched part keeps sounding like the tone
    }
    std::copy(data.begin(), data.end(), data_.begin() + start);
    return true;
}

void AudioClip::FromJson(const nlohmann::json& json) {
    if (!json.is_object()) {
        Debug::LogError("AudioClip " + name + ": expected a JSON object");
        return;
    }
    // The present format serves as the default, so an object that names only some keys changes
    // only those.
    float lengthSeconds = length();
    ReadFloat(json, "length", lengthSeconds);
    int channels = channels_, frequency = frequency_;
    if (auto it = json.find("channels"); it != json.end() && it->is_number_integer())
        channels = it->get<int>();
    if (auto it = json.find("frequency"); it != json.end() && it->is_number_integer())
        frequency = it->get<int>();
    // A refused format is logged there and the old one stays in force; the tone is read either
    // way.
    Configure(lengthSeconds, channels, frequency);

    auto toneIt = json.find("tone");
    if (toneIt == json.end()) return;
    if (!toneIt->is_object()) {
        Debug::LogError("AudioClip " + name + ": \"tone\" must be an object");
        return;
    }
    const nlohmann::json& t = *toneIt;
    if (auto it = t.find("wave"); it != t.end()) {
        if (!it->is_string() || !ReadWave(it->get<std::string>(), tone_.wave))
            Debug::LogError("AudioClip " + name + ": unknown wave, kept " +
                            std::to_string(static_cast<int>(tone_.wave)));
    }
    ReadFloat(t, "pitch", tone_.pitch);
    ReadFloat(t, "endPitch", tone_.endPitch);
    // Stored as given; Synthesise() clamps the volume when it is used.
    ReadFloat(t, "volume", tone_.volume);
    ReadFloat(t, "fadeIn", tone_.fadeIn);
    ReadFloat(t, "fadeOut", tone_.fadeOut);
}

}  // namespace engine
