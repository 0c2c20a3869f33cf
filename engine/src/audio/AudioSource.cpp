/*
 * Plays one main clip and any number of overlapping one-shots, each as a voice of the audio
 * backend. The source keeps each voice's time itself: Advance() steps it, sends the backend a
 * fresh description and stops the voice once it has run out. Pitch, volume, pause and doppler
 * belong to the source and are shared by its voices, whereas looping applies to the main clip
 * alone. The system pointer is cached on first use, and the const methods treat null as having no
 * listener.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioDoppler.h"
#include "engine/audio/AudioFilters.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/SystemCache.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

AudioSystem* AudioSource::System() {
    if (!system_) system_ = SystemCache<AudioSystem>::Get();
    return system_;
}

// A new clip ends the main voice and rewinds, so playback needs another Play(). One-shots carry
// on, and setting the same clip again does not interrupt it.
void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    if (mainPlaying_) StopVoice(main_);
    mainPlaying_ = false;
    main_.time = 0.0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // Only NaN differs from itself, so this test replaces NaN with a usable default; the setters
    // below do likewise.
    volume_ = Mathf::Clamp01(volume == volume ? volume : 0.0f);
}
void AudioSource::SetPitch(float pitch) {
    pitch_ = Mathf::Clamp(pitch == pitch ? pitch : 1.0f, -3.0f, 3.0f);
}
void AudioSource::SetSpatialBlend(float blend) {
    spatialBlend_ = Mathf::Clamp01(blend == blend ? blend : 0.0f);
}
void AudioSource::SetMinDistance(float metres) {
    minDistance_ = std::max(0.0f, metres == metres ? metres : 0.0f);
    // Keeps maximum >= minimum, which the rolloff relies on: with 1 and 10, setting the minimum to
    // 20 raises the maximum to 20 as well.
    maxDistance_ = std::max(maxDistance_, minDistance_);
}
void AudioSource::SetMaxDistance(float metres) {
    maxDistance_ = std::max(minDistance_, metres == metres ? metres : minDistance_);
}
void AudioSource::SetDopplerLevel(float level) {
    dopplerLevel_ = Mathf::Clamp(level == level ? level : 0.0f, 0.0f, 5.0f);
}

// A paused source reports false although its voices are kept.
bool AudioSource::isPlaying() const {
    return !paused_ && (mainPlaying_ || !oneShots_.empty());
}

void AudioSource::SetTime(float seconds) {
    const float length = clip_ ? clip_->length() : 0.0f;
    // NaN fails this test too, and without a clip only 0 passes. A bad value is logged, then
    // clamped.
    if (!(seconds >= 0.0f && seconds <= length)) {
        Debug::LogError("AudioSource.time of " + ToString() + ": " + std::to_string(seconds) +
                        " s is outside the clip");
        seconds = Mathf::Clamp(seconds == seconds ? seconds : 0.0f, 0.0f, length);
    }
    main_.time = seconds;
}

int AudioSource::timeSamples() const {
    return clip_ ? static_cast<int>(main_.time * clip_->frequency()) : 0;
}

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    Debug::LogWarning(std::string("Can not ") + what + " a disabled audio source (" + ToString() +
                      ")");
    return false;
}

// The voice gets its new id before Describe() copies it into the state, and the start frame lets
// Step() skip the frame in progress.
void AudioSource::StartVoice(Voice& voice) {
    AudioSystem* system = System();
    if (!system) return;
    voice.id = system->NewVoiceId();
    voice.startFrame = Time::frameCount();
    AudioVoice state;
    Describe(voice, state);
    system->backend().StartVoice(state);
}

void AudioSource::StopVoice(Voice& voice) {
    if (system_ && voice.id != 0) system_->backend().StopVoice(voice.id);
    // Zero marks a voice the backend does not hold, so a second stop does nothing.
    voice.id = 0;
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    if (!clip_) return;
    if (mainPlaying_) StopVoice(main_);
    paused_ = false;
    main_.clip = clip_;
    // A negative pitch plays backward, so it has to begin at the end.
    main_.time = pitch_ < 0.0f ? clip_->length() : 0.0;
    main_.scale = 1.0f;
    mainPlaying_ = true;
    StartVoice(main_);
}

void AudioSource::Stop() {
    if (mainPlaying_) StopVoice(main_);
    mainPlaying_ = false;
    main_.time = 0.0;
    for (Voice& v : oneShots_) StopVoice(v);
    oneShots_.clear();
    paused_ = false;
}

// One flag covers the main clip and the one-shots. It is set only while something plays, so
// pausing an idle source does not hold back a later one-shot.
void AudioSource::Pause() {
    if (mainPlaying_ || !oneShots_.empty()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Debug::LogError("PlayOneShot was called with a null AudioClip (" + ToString() + ")");
        return;
    }
    if (!CanPlay("play a one-shot on")) return;
    Voice voice;
    voice.clip = std::move(clip);
    // Negative and NaN scales become 0, but values above 1 are let through.
    voice.scale = std::max(0.0f, volumeScale);
    voice.time = pitch_ < 0.0f ? voice.clip->length() : 0.0;
    oneShots_.push_back(std::move(voice));
    // StartVoice() writes the id and start frame into the voice, so it must be given the stored
    // element, not the local one that was moved from.
    StartVoice(oneShots_.back());
}

void AudioSource::PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                  float volume) {
    if (!clip) {
        Debug::LogError("AudioSource.PlayClipAtPoint was called with a null AudioClip");
        return;
    }
    GameObject* go = GameObject::Create("One shot audio");
    go->transform()->SetPosition(position);
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(clip);
    source->SetSpatialBlend(1.0f);
    source->SetVolume(volume);
    // The object ends with the sound, in the sound's own clock (real time, pitch, pauses).
    source->destroyWhenDone_ = true;
    source->Play();
    // If Play() refused, no voice will ever end and trigger the destruction in Advance(), so the
    // object is removed here.
    if (!source->isPlaying()) Object::Destroy(go);
}

float AudioSource::distanceGain() const {
    const AudioListener* listener = system_ ? system_->activeListener() : nullptr;
    if (!listener) return 1.0f;
    const float d = Vector3::Distance(transform()->position(), listener->transform()->position());
    switch (rolloffMode) {
        case AudioRolloffMode::Logarithmic: {
            // With a zero minimum the formula below would give 0 everywhere and 0 / 0 at the
            // source itself.
            if (minDistance_ <= 0.0f) return d <= 0.0f ? 1.0f : 0.0f;
            // Inverse distance, flat inside the minimum and held beyond the maximum.
            const float clamped = Mathf::Clamp(d, minDistance_, maxDistance_);
            // With distances 1 and 10, a listener at 4 hears 0.25 and one at 50 hears 0.1.
            return minDistance_ / clamped;
        }
        case AudioRolloffMode::Linear:
            // Equal distances would divide by zero below, so the gain becomes a step at the
            // minimum.
            if (maxDistance_ <= minDistance_) return d <= minDistance_ ? 1.0f : 0.0f;
            return 1.0f - Mathf::Clamp01((d - minDistance_) / (maxDistance_ - minDistance_));
        case AudioRolloffMode::Custom:
            // The curve is read at the distance as a fraction of the maximum, which exceeds 1
            // beyond it; only the result is clamped.
            return Mathf::Clamp01(
                customRolloffCurve.Evaluate(maxDistance_ > 0.0f ? d / maxDistance_ : 0.0f));
    }
    return 1.0f;
}

float AudioSource::OutputGain() const {
    if (mute) return 0.0f;
    float gain = outputAudioMixerGroup ? outputAudioMixerGroup->EffectiveVolume() : 1.0f;
    if (system_) {
        if (!ignoreListenerVolume) gain *= system_->listenerVolume();
        // A paused listener silences the source here, while Advance() separately holds its clock.
        if (!ignoreListenerPause && system_->listenerPaused()) gain = 0.0f;
    }
    return gain;
}

float AudioSource::audibleVolume() const {
    // Spatial blend decides how much distance counts: a distance gain of 0.2 at blend 0.5 gives a
    // factor of 0.6.
    return volume_ * OutputGain() * Mathf::Lerp(1.0f, distanceGain(), spatialBlend_);
}

void AudioSource::Describe(const Voice& voice, AudioVoice& out) const {
    out.id = voice.id;
    out.clip = voice.clip.get();
    out.time = static_cast<float>(voice.time);
    // The main voice is recognised by its address, so callers must pass the member itself and not
    // a copy.
    out.loop = &voice == &main_ && loop;
    out.gain = volume_ * voice.scale * OutputGain();
    out.distanceGain = distanceGain();
    out.pitch = pitch_;
    out.doppler = doppler_;
    out.position = transform()->position();
    out.spatialBlend = spatialBlend_;
    out.minDistance = minDistance_;
    out.maxDistance = maxDistance_;
    out.rolloffMode = rolloffMode;
    out.dopplerLevel = dopplerLevel_;
    const AudioLowPassFilter* low = lowPass_.get();
    // Zero stands for no filter, the same meaning FilterGainsFor() gives it.
    out.lowPassCutoff = low && low->isActiveAndEnabled() ? low->cutoffFrequency : 0.0f;
    const AudioHighPassFilter* high = highPass_.get();
    out.highPassCutoff = high && high->isActiveAndEnabled() ? high->cutoffFrequency : 0.0f;
}

// Moves a voice's clock and returns false once it has run out at either end. In its starting frame
// a voice stays put, since that delta covers time before it began.
bool AudioSource::Step(Voice& voice, float seconds, bool loops) {
    if (voice.startFrame == Time::frameCount()) return true;
    const double length = voice.clip ? voice.clip->length() : 0.0;
    if (length <= 0.0) return false;
    voice.time += static_cast<double>(seconds) * pitch_ * doppler_;
    constexpr double kSlack = 1e-6;  ///< s; frame deltas summed in binary fall just short
    if (voice.time >= 0.0 && voice.time < length - kSlack) return true;
    if (!loops) return false;
    // Keeps the overshoot so that loops stay in time: in a 2 s clip, 2.1 becomes 0.1, and -0.1
    // played backward becomes 1.9.
    voice.time = std::fmod(voice.time, length);
    if (voice.time < 0.0) voice.time += length;
    return true;
}

// Velocity comes from the change in position since the last call, so the first call after enabling
// has none and leaves the factor at 1. The effect is scaled by the spatial blend.
void AudioSource::TrackDoppler(float seconds) {
    const Vector3 position = transform()->position();
    const AudioListener* listener = system_ ? system_->activeListener() : nullptr;
    doppler_ = 1.0f;
    if (listener && hasLastPosition_ && seconds > 0.0f && spatialBlend_ > 0.0f)
        doppler_ = DopplerShift(position, (position - lastPosition_) / seconds,
                                listener->transform()->position(), system_->listenerVelocity(),
                                dopplerLevel_ * spatialBlend_);
    lastPosition_ = position;
    hasLastPosition_ = true;
}

void AudioSource::Advance(float seconds, bool listenerPaused) {
    if (!system_) return;
    // Runs before the pause test so that the last position stays current; otherwise movement
    // during a pause would count as one frame's speed on resuming.
    TrackDoppler(seconds);
    if (paused_ || (listenerPaused && !ignoreListenerPause)) return;
    AudioBackend& backend = system_->backend();
    AudioVoice state;
    if (mainPlaying_) {
        if (Step(main_, seconds, loop)) {
            Describe(main_, state);
            backend.UpdateVoice(state);
        } else {
            StopVoice(main_);
            mainPlaying_ = false;
            main_.time = 0.0;
            if (destroyWhenDone_) Object::Destroy(gameObject());
        }
    }
    for (size_t i = 0; i < oneShots_.size();) {
        Voice& v = oneShots_[i];
        if (Step(v, seconds, false)) {
            Describe(v, state);
            backend.UpdateVoice(state);
            ++i;
            continue;
        }
        StopVoice(v);
        // The last voice fills the gap and `i` stays, so that voice is stepped next. The order of
        // one-shots is not kept, and the test avoids moving an element onto itself.
        if (&v != &oneShots_.back()) v = std::move(oneShots_.back());
        oneShots_.pop_back();
    }
}

void AudioSource::RefreshFilters() {
    lowPass_ = GetComponent<AudioLowPassFilter>();
    highPass_ = GetComponent<AudioHighPassFilter>();
}

void AudioSource::OnEnable() {
    if (AudioSystem* system = System()) system->Add(this);
    // Movement while disabled must not be read as speed.
    hasLastPosition_ = false;
    doppler_ = 1.0f;
    // Must come before Play(), whose first description of the voice already includes the filters.
    RefreshFilters();
    if (playOnAwake && clip_) Play();
}

// Disabling ends the sounds and rewinds instead of pausing, so with playOnAwake the clip starts
// afresh on the next enable.
void AudioSource::OnDisable() {
    Stop();
    if (system_) system_->Remove(this);
}

}  // namespace engine
