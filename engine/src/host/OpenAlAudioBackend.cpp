/*
 * Plays the engine's voices through OpenAL sources. A frame runs from BeginFrame, which raises the
 * frame number and places the listener, through the start, update and stop calls to EndFrame,
 * which pauses voices that were not touched. Each voice holds one source and perhaps a filter; on
 * a stop both go to the idle list, from which the next start takes them. Clips are converted to
 * 16-bit buffers on first use and shared by the voices that play them. The engine's clock leads,
 * and sources are moved when they drift from it.
 */
#include "engine/host/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"

namespace engine {

namespace {

constexpr float kResyncSeconds =
    0.25f;  ///< s of drift before a source is moved to the engine's time
constexpr float kSlowestPitch = 0.01f;  ///< below this a voice stands still

/// The engine is left-handed (z forward), OpenAL right-handed (-z forward).
void ToAl(Vector3 v, float (&out)[3]) {
    out[0] = v.x;
    out[1] = v.y;
    out[2] = -v.z;
}

/// Where a source may be placed for a voice: OpenAL refuses offsets outside the clip.
float OffsetOf(const AudioVoice& voice) {
    // The last millisecond is kept out because an offset equal to the length is refused as well. A
    // voice at 2.5 s in a 2 s clip is placed at 1.999, and one without a clip at 0.
    const float length = voice.clip ? voice.clip->length() : 0.0f;
    return Mathf::Clamp(voice.time, 0.0f, std::max(0.0f, length - 0.001f));
}

// Clamping first keeps loud samples from overflowing the short. Full scale is symmetric: -1 gives
// -32767, 1 gives 32767, and 0.5 rounds to 16384.
short ToPcm(float sample) {
    return static_cast<short>(std::lround(Mathf::Clamp(sample, -1.0f, 1.0f) * 32767.0f));
}

}  // namespace

/// The filter calls of the effects extension, looked up once the context is current.
struct OpenAlAudioBackend::Efx {
    LPALGENFILTERS genFilters = nullptr;
    LPALDELETEFILTERS deleteFilters = nullptr;
    LPALFILTERI filteri = nullptr;
    LPALFILTERF filterf = nullptr;
    LPALGETFILTERF getFilterf = nullptr;

    // Gives either a complete table or null, so a non-null efx_ means that all five pointers can
    // be called.
    static std::unique_ptr<Efx> Load(ALCdevice* device) {
        if (!alcIsExtensionPresent(device, "ALC_EXT_EFX")) return nullptr;
        auto efx = std::make_unique<Efx>();
        efx->genFilters = reinterpret_cast<LPALGENFILTERS>(alGetProcAddress("alGenFilters"));
        efx->deleteFilters =
            reinterpret_cast<LPALDELETEFILTERS>(alGetProcAddress("alDeleteFilters"));
        efx->filteri = reinterpret_cast<LPALFILTERI>(alGetProcAddress("alFilteri"));
        efx->filterf = reinterpret_cast<LPALFILTERF>(alGetProcAddress("alFilterf"));
        efx->getFilterf = reinterpret_cast<LPALGETFILTERF>(alGetProcAddress("alGetFilterf"));
        if (!efx->genFilters || !efx->deleteFilters || !efx->filteri || !efx->filterf ||
            !efx->getFilterf)
            return nullptr;
        return efx;
    }
};

// Returns null when no device or context can be had, after giving back what was already opened.
// The context must be current before the first al call and before the effect functions are looked
// up.
std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(bool useEffects) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    // The engine computes roll-off itself (its curves and blend); OpenAL only pans.
    alDistanceModel(AL_NONE);
    // The engine shifts the pitch for the Doppler effect itself, per source and level.
    alDopplerFactor(0.0f);
    std::unique_ptr<Efx> efx = useEffects ? Efx::Load(device) : nullptr;
    if (!efx)
        Debug::Log(useEffects ? "OpenAL has no effects extension; sounds play unfiltered"
                              : "OpenAL effects are off; sounds play unfiltered");
    return std::unique_ptr<OpenAlAudioBackend>(
        new OpenAlAudioBackend(device, context, std::move(efx)));
}

OpenAlAudioBackend::OpenAlAudioBackend(ALCdevice* device, ALCcontext* context,
                                       std::unique_ptr<Efx> efx)
    : device_(device), context_(context), efx_(std::move(efx)) {
    voices_.reserve(32);
    idleSources_.reserve(32);
}

// The order matters: sources go first, since OpenAL will not delete a buffer that a source still
// uses, and the context is made non-current before it is destroyed. Active voices join the idle
// list so that one loop deletes every source and filter.
OpenAlAudioBackend::~OpenAlAudioBackend() {
    alcMakeContextCurrent(context_);
    for (const Voice& v : voices_) {
        alSourceStop(v.source);
        idleSources_.push_back({v.source, v.filter});
    }
    for (const IdleSource& idle : idleSources_) {
        alDeleteSources(1, &idle.source);
        if (idle.filter && efx_) efx_->deleteFilters(1, &idle.filter);
    }
    for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

// Asks OpenAL for the state, because a voice whose clip has run out stays in voices_ until
// StopVoice is called but no longer plays.
int OpenAlAudioBackend::playingCount() const {
    int playing = 0;
    for (const Voice& v : voices_) {
        ALint state = 0;
        alGetSourcei(v.source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) ++playing;
    }
    return playing;
}

// Reads back the gain that OpenAL holds, after clamping; -1 cannot be a real gain and marks an
// unknown id.
float OpenAlAudioBackend::gainOf(int id) const {
    for (const Voice& v : voices_) {
        if (v.id != id) continue;
        float gain = 0;
        alGetSourcef(v.source, AL_GAIN, &gain);
        return gain;
    }
    return -1.0f;
}

float OpenAlAudioBackend::pitchOf(int id) const {
    const Voice* v = Find(id);
    if (!v) return -1.0f;
    float pitch = 0;
    alGetSourcef(v->source, AL_PITCH, &pitch);
    return pitch;
}

// An unknown or unfiltered voice yields the default gains.
FilterGains OpenAlAudioBackend::filterOf(int id) const {
    const Voice* v = Find(id);
    FilterGains gains;
    if (!v || !v->filtered || !efx_) return gains;
    efx_->getFilterf(v->filter, AL_BANDPASS_GAINHF, &gains.gainHF);
    efx_->getFilterf(v->filter, AL_BANDPASS_GAINLF, &gains.gainLF);
    return gains;
}

// The pointer is good only until voices_ changes: StartVoice may reallocate the vector, and
// StopVoice moves its last entry.
OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(int id) {
    for (Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

const OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(int id) const {
    for (const Voice& v : voices_)
        if (v.id == id) return &v;
    return nullptr;
}

void OpenAlAudioBackend::BeginFrame(const AudioListenerState& listener) {
    ++frame_;
    float position[3];
    ToAl(listener.position, position);
    alListenerfv(AL_POSITION, position);
    float forward[3], up[3];
    ToAl(listener.rotation * Vector3::forward(), forward);
    ToAl(listener.rotation * Vector3::up(), up);
    // OpenAL expects six floats here, the forward vector followed by the up vector.
    const float orientation[6] = {forward[0], forward[1], forward[2], up[0], up[1], up[2]};
    alListenerfv(AL_ORIENTATION, orientation);
}

// The buffer is kept under the clip's instance id, so the samples are read and converted once and
// later calls return the same buffer.
unsigned OpenAlAudioBackend::BufferFor(const AudioClip& clip) {
    if (auto it = buffers_.find(clip.GetInstanceID()); it != buffers_.end()) return it->second;
    const int frames = clip.samples();
    const int channels = clip.channels();
    samples_.assign(static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
    clip.GetData(samples_, 0);
    // Only mono and stereo buffers exist in OpenAL; more channels are mixed down to one.
    const bool stereo = channels == 2;
    pcm_.clear();
    pcm_.reserve(stereo ? samples_.size() : static_cast<size_t>(frames));
    if (stereo || channels == 1) {
        for (float s : samples_) pcm_.push_back(ToPcm(s));
    } else {
        for (int f = 0; f < frames; ++f) {
            float sum = 0;
            for (int c = 0; c < channels; ++c)
                sum += samples_[static_cast<size_t>(f * channels + c)];
            // Dividing by the channel count keeps the mix in range: six channels at 1.0 give 1.0
            // and not 6.0.
            pcm_.push_back(ToPcm(sum / static_cast<float>(channels)));
        }
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm_.data(),
                 static_cast<ALsizei>(pcm_.size() * sizeof(short)), clip.frequency());
    buffers_.emplace(clip.GetInstanceID(), buffer);
    // Clearing keeps the capacity, so the next clip can reuse both scratch arrays.
    samples_.clear();
    pcm_.clear();
    return buffer;
}

// Attaches, refreshes or detaches the voice's low and high cut. The filter object is made the
// first time one is needed and kept when the gains go flat, so switching back costs no new object.
void OpenAlAudioBackend::ApplyFilter(Voice& v, const AudioVoice& voice) {
    if (!efx_) return;
    const FilterGains gains = FilterGainsFor(voice.lowPassCutoff, voice.highPassCutoff);
    if (gains.flat()) {
        if (v.filtered) alSourcei(v.source, AL_DIRECT_FILTER, AL_FILTER_NULL);
        v.filtered = false;
        return;
    }
    if (!v.filter) {
        // Drops any older error, so that the check below speaks for genFilters alone.
        alGetError();
        efx_->genFilters(1, &v.filter);
        if (alGetError() != AL_NO_ERROR) {
            // With the handle back at 0 the voice plays unfiltered and the next Apply tries again.
            v.filter = 0;
            return;
        }
        // The band-pass parameters exist only once the filter has this type, so it is set before
        // them.
        efx_->filteri(v.filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
    }
    efx_->filterf(v.filter, AL_BANDPASS_GAIN, 1.0f);
    efx_->filterf(v.filter, AL_BANDPASS_GAINHF, gains.gainHF);
    efx_->filterf(v.filter, AL_BANDPASS_GAINLF, gains.gainLF);
    // A source copies its filter's settings when it is attached, so it is attached again.
    alSourcei(v.source, AL_DIRECT_FILTER, static_cast<ALint>(v.filter));
    v.filtered = true;
}

void OpenAlAudioBackend::Apply(Voice& v, const AudioVoice& voice) {
    const unsigned source = v.source;
    // The blend decides how much of the distance gain counts: gain 0.8, distance gain 0.5 and
    // blend 0.5 give 0.8 * 0.75 = 0.6.
    const float gain = voice.gain * Mathf::Lerp(1.0f, voice.distanceGain, voice.spatialBlend);
    alSourcef(source, AL_GAIN, Mathf::Clamp01(gain));
    // OpenAL takes only positive pitches, so a voice with pitch -1.5 sounds forwards at 1.5, and a
    // pitch of 0 becomes the lowest value allowed here.
    alSourcef(source, AL_PITCH,
              Mathf::Clamp(std::fabs(voice.pitch * voice.doppler), kSlowestPitch, 3.0f));
    ApplyFilter(v, voice);
    if (voice.spatialBlend > 0.0f) {
        float position[3];
        ToAl(voice.position, position);
        alSourcei(source, AL_SOURCE_RELATIVE, AL_FALSE);
        alSourcefv(source, AL_POSITION, position);
    } else {
        // A position of zero relative to the listener keeps a flat sound centred however the
        // listener moves or turns.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    }
}

// A voice without a clip, or with an id that already plays, is ignored. Idle sources are used up
// before new ones are generated.
void OpenAlAudioBackend::StartVoice(const AudioVoice& voice) {
    if (!voice.clip || Find(voice.id)) return;
    IdleSource idle;
    ALuint& source = idle.source;
    if (!idleSources_.empty()) {
        idle = idleSources_.back();
        idleSources_.pop_back();
    } else {
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            if (!warnedSources_)
                Debug::LogWarning("OpenAL has no free source; some sounds are not heard");
            warnedSources_ = true;
            // The voice never enters voices_, so later updates and stops for its id do nothing.
            return;
        }
    }
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(*voice.clip)));
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    // A source from the idle list had its filter detached in StopVoice, so it starts as
    // unfiltered. The current frame number keeps EndFrame from pausing the voice at once.
    voices_.push_back({voice.id, source, idle.filter, frame_, false, false});
    Apply(voices_.back(), voice);
    // The offset refers to the attached buffer, so it can only be set after AL_BUFFER.
    alSourcef(source, AL_SEC_OFFSET, OffsetOf(voice));
    alSourcePlay(source);
}

void OpenAlAudioBackend::UpdateVoice(const AudioVoice& voice) {
    Voice* v = Find(voice.id);
    if (!v) return;
    v->frame = frame_;
    Apply(*v, voice);
    if (std::fabs(voice.pitch) < kSlowestPitch) {
        if (!v->paused) alSourcePause(v->source);
        v->paused = true;
        return;
    }
    // A reversed voice is left out, because its source runs forwards while the engine's time runs
    // back and the two would drift apart constantly.
    if (voice.pitch > 0.0f) {
        float offset = 0;
        alGetSourcef(v->source, AL_SEC_OFFSET, &offset);
        // Small drift is tolerated, as each move can be heard: offset 1.0 against time 1.2 stays,
        // against 1.3 it is moved.
        if (std::fabs(offset - voice.time) > kResyncSeconds)
            alSourcef(v->source, AL_SEC_OFFSET, OffsetOf(voice));
    }
    // Resumes from where the source stood, whether it was paused above for its pitch or by
    // EndFrame.
    if (v->paused) {
        alSourcePlay(v->source);
        v->paused = false;
    }
}

void OpenAlAudioBackend::StopVoice(int id) {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    alSourceStop(it->source);
    // A buffer can be detached only from a stopped source, hence the order.
    alSourcei(it->source, AL_BUFFER, 0);
    if (it->filtered) alSourcei(it->source, AL_DIRECT_FILTER, AL_FILTER_NULL);
    // The filter travels with its source and is reused by the next voice. The vacated entry is
    // then overwritten by the last one, so the order of voices_ is not stable.
    idleSources_.push_back({it->source, it->filter});
    *it = voices_.back();
    voices_.pop_back();
}

// Paused voices keep their source and place in voices_, and the next UpdateVoice can resume them.
void OpenAlAudioBackend::EndFrame() {
    for (Voice& v : voices_) {
        if (v.frame == frame_ || v.paused) continue;
        alSourcePause(v.source);
        v.paused = true;
    }
}

}  // namespace engine
