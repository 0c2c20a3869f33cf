/*
 * Looks after the life of a vehicle's sound sources. Reset fills the sound records with default
 * ranges and clips; the per-frame mix then asks NewSource for long-lived sources and OneShot for
 * short sounds, which crashes and tyre changes use as well. One-shot sources form a pool: each is
 * switched off once its clip's time is up and taken again later. Disabling the component notes
 * which collected sources were active and silences them, and enabling restores that state.
 */
#include "Motadrive/Scripts/Audio/MOTA_Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collision.h"

#include "Motadrive/Scripts/Audio/MOTA_AudioSource.h"
#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

using namespace engine;

namespace {
constexpr float kCollectDelay = 0.1f;          ///< s after start: the first frames made the loops
constexpr float kFullCrashImpulse = 20000.0f;  ///< N·s for a crash at full volume
constexpr float kRetireSlack = 1e-4f;          ///< s: a one-shot due this frame counts as over
}  // namespace

MOTA_Audio* MOTA_MainComponent::Audio() {
    return ChildPart(_audio);
}

void MOTA_MainComponent::SetAudio(MOTA_Audio* value) {
    _audio = value;
}

void MOTA_Audio::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetAudio(this);
}

void MOTA_Audio::Reset() {
    struct Layer {
        float minRPM, maxRPM, maxVolume;
        MOTA_Settings::Clip MOTA_Settings::*on;
        MOTA_Settings::Clip MOTA_Settings::*off;
    };
    // A layer fades out only above its maximum, so neighbours blend. At 4000 rpm the low layer is
    // down to two thirds of its peak (1000 of its 3000 rpm band above the top) while the medium
    // one is halfway up its range. The member pointers let one loop read each layer's clips from
    // the settings.
    static constexpr Layer kLayers[] = {
        {0.0f, 3000.0f, 0.55f, &MOTA_Settings::engineLowClipOn, &MOTA_Settings::engineLowClipOff},
        {2000.0f, 6000.0f, 0.65f, &MOTA_Settings::engineMedClipOn,
         &MOTA_Settings::engineMedClipOff},
        {6000.0f, 8000.0f, 0.75f, &MOTA_Settings::engineHighClipOn,
         &MOTA_Settings::engineHighClipOff},
        {0.0f, 800.0f, 0.75f, &MOTA_Settings::engineIdleClipOn, &MOTA_Settings::engineIdleClipOff},
    };
    const MOTA_Settings* settings = MOTASettings();
    engineSounds.assign(4, std::nullopt);
    for (size_t i = 0; i < 4; ++i) {
        EngineSound layer;
        layer.minDistance = 10.0f;
        layer.maxDistance = 200.0f;
        layer.minPitch = 0.85f;
        layer.maxPitch = 1.65f;
        layer.minRPM = kLayers[i].minRPM;
        layer.maxRPM = kLayers[i].maxRPM;
        layer.maxVolume = kLayers[i].maxVolume;
        if (settings) {
            layer.audioClipOn = settings->*kLayers[i].on;
            layer.audioClipOff = settings->*kLayers[i].off;
        }
        engineSounds[i] = layer;
    }
    // Replaces a record with a default one, which also drops its reference to any source. The
    // member pointer may lead to a single clip or a list, whichever the record holds. Without
    // settings the record exists but has no clips, and the code that plays it skips it.
    auto fresh = [settings](auto& record, auto clips) {
        using Record = typename std::remove_reference_t<decltype(record)>::value_type;
        record = Record{};
        if (settings) record->audioClips = settings->*clips;
    };
    fresh(engineStart, &MOTA_Settings::engineStartClip);
    fresh(gearboxSound, &MOTA_Settings::gearClips);
    fresh(crashSound, &MOTA_Settings::crashClips);
    fresh(reverseSound, &MOTA_Settings::reversingClip);
    fresh(windSound, &MOTA_Settings::windClip);
    fresh(brakeSound, &MOTA_Settings::brakeClip);
    fresh(nosSound, &MOTA_Settings::NOSClip);
    fresh(exhaustFlameSound, &MOTA_Settings::exhaustFlameClips);
    fresh(turboSound, &MOTA_Settings::turboClip);
    fresh(blowSound, &MOTA_Settings::blowoutClip);
    fresh(wheelDeflateSound, &MOTA_Settings::wheelDeflateClip);
    fresh(wheelInflateSound, &MOTA_Settings::wheelInflateClip);
    fresh(wheelFlatSound, &MOTA_Settings::wheelFlatClip);
}

void MOTA_Audio::Start() {
    Invoke(&MOTA_Audio::GetAllAudioSources, kCollectDelay);
}

void MOTA_Audio::GetAllAudioSources() {
    // Reached from the delayed call and from an early disable, but does its work once:
    // audioStatesBeforeDisabling is matched to this list by index, so rebuilding it in between
    // would restore the wrong sources.
    if (_collected) return;
    _collected = true;
    allAudioSources.clear();
    for (AudioSource* source : gameObject()->GetComponentsInChildren<AudioSource>(true))
        allAudioSources.emplace_back(source);
}

void MOTA_Audio::OnDisable() {
    MOTA_Component::OnDisable();
    // Disabled before the delayed collection: what the first frames made must fall silent too.
    if (awoken() && !_collected && gameObject()->activeInHierarchy()) GetAllAudioSources();
    audioStatesBeforeDisabling.clear();
    if (allAudioSources.empty()) return;
    // Runs parallel to allAudioSources. An entry whose source is gone stays false and is skipped
    // on both sides, which keeps the indices aligned.
    audioStatesBeforeDisabling.assign(allAudioSources.size(), false);
    for (size_t i = 0; i < allAudioSources.size(); ++i) {
        AudioSource* source = allAudioSources[i].get();
        if (!source) continue;
        // The flag has to be read before the next line clears it. It is the object's own flag, not
        // the one that depends on its parents.
        audioStatesBeforeDisabling[i] = source->gameObject()->activeSelf();
        source->gameObject()->SetActive(false);
    }
}

void MOTA_Audio::OnEnable() {
    MOTA_Component::OnEnable();
    // The sizes differ when there is nothing to restore, for instance when the sources were
    // collected after the last disable and no states were noted for them.
    if (allAudioSources.empty() || allAudioSources.size() != audioStatesBeforeDisabling.size())
        return;
    for (size_t i = 0; i < allAudioSources.size(); ++i) {
        // A one-shot whose time ran out meanwhile stays off, as it would be gone.
        if (AudioSource* source = allAudioSources[i].get())
            source->gameObject()->SetActive(audioStatesBeforeDisabling[i] && !OneShotOver(source));
    }
}

void MOTA_Audio::DisableEngineSounds() {
    if (engineSounds.empty()) return;
    for (auto& layer : engineSounds) {
        if (!layer) continue;
        if (AudioSource* on = layer->audioSourceOn.get()) Object::Destroy(on->gameObject());
        if (AudioSource* off = layer->audioSourceOff.get()) Object::Destroy(off->gameObject());
    }
    // Emptying the list is what makes the removal last: for a layer still listed, the next
    // Engine() call would find its sources missing and make them again.
    engineSounds.clear();
}

AudioSource* MOTA_Audio::NewSource(const std::string& name, float minDistance, float maxDistance,
                                   float volume, const MOTA_AudioRecords::Clip& clip, bool loop,
                                   bool playNow, bool destroyAfterFinished,
                                   const Vector3& localPosition) {
    AudioSource* source =
        MOTA_AudioSource::NewAudioSource(audioMixer, gameObject(), name, minDistance, maxDistance,
                                         volume, clip, loop, playNow, destroyAfterFinished);
    if (source) {
        // The offset is given in the vehicle's space and turned into a world position here.
        source->transform()->SetPosition(transform()->TransformPoint(localPosition));
    }
    return source;
}

AudioSource* MOTA_Audio::OneShot(const std::string& name, float minDistance, float maxDistance,
                                 float volume, const MOTA_AudioRecords::Clip& clip,
                                 const Vector3& position) {
    // An empty clip counts as zero seconds long, so its source is due for retirement at once.
    const float length = clip ? clip->length() : 0.0f;
    const float now = Time::time();
    // Kept instead of destroyed when the clip ends, so a warm vehicle's clicks and crashes make
    // no objects. Only a retired source is taken: switching it on starts it afresh (its clip
    // from the start, no pitch shift from where it stood before).
    for (OneShotSource& kept : _oneShots) {
        AudioSource* source = kept.source.get();
        // Being inactive does not by itself make a source free: OnDisable also switches off
        // one-shots that are still running, and OnEnable may switch them on again. A source that
        // began a 2 s clip at 10 s can be taken only from about 12 s on.
        if (!source || source->gameObject()->activeSelf() || now + kRetireSlack < kept.retireAt)
            continue;
        GameObject* holder = source->gameObject();
        holder->name = name;
        holder->transform()->SetPositionAndRotation(position, transform()->rotation());
        MOTA_AudioSource::Configure(*source, audioMixer, minDistance, maxDistance, volume, clip,
                                    false);
        // Name, place, clip and volume are all set while the object is off, because switching it
        // on is what starts playback.
        source->playOnAwake = true;
        holder->SetActive(true);
        kept.retireAt = now + length;
        // Each one-shot schedules its own sweep, timed for the end of its clip.
        Invoke(&MOTA_Audio::RetireOneShots, length);
        return source;
    }
    // Asked not to destroy itself when finished, since the pool keeps it. The pool grows only when
    // no kept source is free, so its size follows the largest number of one-shots that overlapped.
    AudioSource* source = MOTA_AudioSource::NewAudioSource(
        audioMixer, gameObject(), name, minDistance, maxDistance, volume, clip, false, true, false);
    if (!source) return nullptr;
    source->transform()->SetPosition(position);
    _oneShots.push_back({source, now + length});
    Invoke(&MOTA_Audio::RetireOneShots, length);
    return source;
}

bool MOTA_Audio::OneShotOver(const AudioSource* source) const {
    for (const OneShotSource& kept : _oneShots)
        if (kept.source.get() == source) return Time::time() + kRetireSlack >= kept.retireAt;
    // A source outside the pool, such as an engine loop, never counts as over, so OnEnable gives
    // it back its earlier state.
    return false;
}

void MOTA_Audio::RetireOneShots() {
    const float now = Time::time();
    // Goes through the whole pool, not just the source that scheduled the call; those with a later
    // retireAt play on.
    for (const OneShotSource& kept : _oneShots) {
        AudioSource* source = kept.source.get();
        if (source && now + kRetireSlack >= kept.retireAt && source->gameObject()->activeSelf())
            source->gameObject()->SetActive(false);
    }
}

const MOTA_AudioRecords::Clip& MOTA_Audio::RandomClip(
    const std::vector<MOTA_AudioRecords::Clip>& clips) {
    // The list must not be empty, which callers check first. The result refers into the list, so
    // it is valid only while the list is unchanged.
    return clips[static_cast<size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

void MOTA_Audio::OnCollision(const Collision& collision) {
    if (!crashSound || crashSound->audioClips.empty()) return;
    const MOTA_AudioRecords::Clip& clip = RandomClip(crashSound->audioClips);
    // An impulse of 5000 N·s gives a quarter of maxVolume; from 20000 N·s upwards it stays at
    // maxVolume.
    const float volume =
        std::min(collision.impulse.magnitude() / kFullCrashImpulse, 1.0f) * crashSound->maxVolume;
    static const std::string unnamed = "Crash";
    // A collision reported without contacts plays where the vehicle is.
    const Vector3 at =
        collision.contactCount() > 0 ? collision.GetContact(0).point : transform()->position();
    // A list entry may be empty, hence the fallback name.
    crashSound->audioSource = OneShot(clip ? clip->name : unnamed, crashSound->minDistance,
                                      crashSound->maxDistance, volume, clip, at);
}

void MOTA_Audio::DeflateWheel() {
    if (!wheelDeflateSound || !wheelDeflateSound->audioClips) return;
    const auto& clip = wheelDeflateSound->audioClips;
    // Range and volume are fixed here; the record supplies only the clip and the place. The source
    // it then holds belongs to the pool and may later be playing another one-shot, so it should
    // not be stopped or retuned through the record.
    wheelDeflateSound->audioSource =
        OneShot(clip->name, 5.0f, 50.0f, 1.0f, clip,
                transform()->TransformPoint(wheelDeflateSound->localPosition));
}

void MOTA_Audio::InflateWheel() {
    if (!wheelInflateSound || !wheelInflateSound->audioClips) return;
    const auto& clip = wheelInflateSound->audioClips;
    wheelInflateSound->audioSource =
        OneShot(clip->name, 5.0f, 50.0f, 1.0f, clip,
                transform()->TransformPoint(wheelInflateSound->localPosition));
}
