#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {

class AudioSystem;
class AudioLowPassFilter;
class AudioHighPassFilter;
struct AudioVoice;

/// How a 3D source fades with the distance to the listener.
enum class AudioRolloffMode { Logarithmic, Linear, Custom };

/// Plays a clip, and any number of one-shots over it, at its object's position.
///
/// Playback runs in real time (the time scale does not slow it) and advances after LateUpdate.
/// A clip that does not loop ends after its length divided by the pitch; one-shots end after
/// theirs. isPlaying is true while the clip or any one-shot plays and the source is not paused.
/// The listener's pause freezes every source that does not ignore it (they stay playing and
/// resume where they were); the listener's volume scales every source that does not ignore it.
/// Deactivating the object or disabling the source stops it; enabling a source that plays on
/// awake starts its clip again.
class AudioSource : public Behaviour {
  public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// A new clip stops the old one (one-shots go on); Play starts the new one.
    void SetClip(std::shared_ptr<AudioClip> clip);

    float volume() const { return volume_; }
    void SetVolume(float volume);  ///< clamped to 0..1
    float pitch() const { return pitch_; }
    void SetPitch(float pitch);  ///< clamped to -3..3; negative plays backwards
    bool loop = false;
    bool playOnAwake = true;
    bool mute = false;
    float spatialBlend() const { return spatialBlend_; }
    void SetSpatialBlend(float blend);  ///< 0: plain 2D, 1: fully 3D; clamped
    float minDistance() const { return minDistance_; }
    void SetMinDistance(float metres);  ///< at least 0
    float maxDistance() const { return maxDistance_; }
    void SetMaxDistance(float metres);  ///< at least the minimum distance
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    /// Gain over distance / maxDistance for AudioRolloffMode::Custom.
    AnimationCurve customRolloffCurve;
    float dopplerLevel() const { return dopplerLevel_; }
    /// 0..5: how much the source's and the listener's movement along the line between them
    /// shifts the pitch of a 3D source (scaled by the spatial blend); 0 for none.
    void SetDopplerLevel(float level);
    /// The pitch factor of the Doppler shift in the last frame (1 for none).
    float dopplerShift() const { return doppler_; }
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    /// Null plays to the master output.
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    bool isPlaying() const;
    /// s into the clip.
    float time() const { return static_cast<float>(main_.time); }
    /// Seeks within the clip; outside it is clamped with an error line.
    void SetTime(float seconds);
    int timeSamples() const;

    /// Starts the clip from the beginning (again, when it plays). A disabled source or one on
    /// an inactive object does not play (a warning line); without a clip nothing happens.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever plays, at volume × volumeScale. A null clip is an error.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    /// A temporary object at `position` that plays the clip once and is destroyed after it.
    static void PlayClipAtPoint(std::shared_ptr<AudioClip> clip, const Vector3& position,
                                float volume = 1.0f);

    /// The gain the mix applies now: volume, mute, mixer group, the listener's volume and
    /// pause, and the distance roll-off blended by the spatial blend.
    float audibleVolume() const;
    /// The roll-off alone, for the current listener (1 without a listener).
    float distanceGain() const;

    void OnEnable() override;
    void OnDisable() override;

    // --- used by the audio system and the filters ---
    /// Real seconds since the last frame; `listenerPaused` as the listener stands.
    void Advance(float seconds, bool listenerPaused);
    void RefreshFilters();

  private:
    struct Voice {
        std::shared_ptr<AudioClip> clip;
        double time = 0.0;  ///< s; double so a clip ends on the frame its length is reached
        float scale = 1.0f;
        int id = 0;
        int startFrame = 0;  ///< started in this frame: it advances from the next one
    };
    AudioSystem* System();
    bool CanPlay(const char* what);
    void StartVoice(Voice& voice);
    void StopVoice(Voice& voice);
    /// False when the voice reached its end.
    bool Step(Voice& voice, float seconds, bool loops);
    void Describe(const Voice& voice, AudioVoice& out) const;
    /// Mute, mixer group and listener; neither the volume nor the distance.
    float OutputGain() const;
    /// The Doppler factor for this frame, from the source's movement over `seconds`.
    void TrackDoppler(float seconds);

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    float spatialBlend_ = 0.0f;
    float minDistance_ = 1.0f;
    float maxDistance_ = 500.0f;
    float dopplerLevel_ = 1.0f;
    float doppler_ = 1.0f;
    Vector3 lastPosition_;
    bool hasLastPosition_ = false;  ///< false until a frame after the source was enabled

    Voice main_;
    bool mainPlaying_ = false;
    bool paused_ = false;
    bool destroyWhenDone_ = false;  ///< a PlayClipAtPoint source: its object goes with the clip
    std::vector<Voice> oneShots_;
    Ref<AudioLowPassFilter> lowPass_;
    Ref<AudioHighPassFilter> highPass_;
    AudioSystem* system_ = nullptr;
};

}  // namespace engine
