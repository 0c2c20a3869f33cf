#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class World;
class AudioSource;
class AudioListener;

/// The world's sound: the enabled sources and listeners, the listener's global volume and
/// pause, and the backend. After LateUpdate it advances every source by the frame's real
/// time, ends finished clips and one-shots and tells the backend.
class AudioSystem : public WorldSystem {
  public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;

    /// The audio system of the current world, or null when it has none yet.
    static AudioSystem* Current();

    void Render() override;

    /// Null puts the null backend back.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    float listenerVolume() const { return volume_; }
    void SetListenerVolume(float volume);  ///< clamped to 0..1
    bool listenerPaused() const { return paused_; }
    void SetListenerPaused(bool paused) { paused_ = paused; }
    /// The first enabled listener in creation order, or null.
    AudioListener* activeListener() const;
    /// The active listener's velocity over the last frame (zero in the frame a listener took
    /// over); m/s.
    Vector3 listenerVelocity() const { return listenerVelocity_; }

    const std::vector<Ref<AudioSource>>& sources() const { return sources_.entries(); }

    // Called by the components.
    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void Add(AudioListener* listener);
    void Remove(AudioListener* listener);
    int NewVoiceId() { return ++lastVoiceId_; }

  private:
    std::unique_ptr<AudioBackend> backend_;
    ComponentRegistry<AudioSource> sources_;
    ComponentRegistry<AudioListener> listeners_;  ///< in creation order
    const AudioListener* lastListener_ = nullptr;
    Vector3 lastListenerPosition_;
    Vector3 listenerVelocity_;
    float volume_ = 1.0f;
    bool paused_ = false;
    int lastVoiceId_ = 0;
};

}  // namespace engine
