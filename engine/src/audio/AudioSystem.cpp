/*
 * Feeds an audio backend once per frame. Render builds a listener state from the first registered
 * listener, opens the frame with it, advances the registered sources and then closes the frame.
 * Sources and listeners come and go through the Add and Remove overloads. The constructor and
 * destructor register the system with SystemCache and take it out again, which is what Current
 * searches.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/SystemCache.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {

AudioSystem::AudioSystem(World& world) : backend_(std::make_unique<NullAudioBackend>()) {
    SystemCache<AudioSystem>::Remember(world, *this);
}

AudioSystem::~AudioSystem() {
    SystemCache<AudioSystem>::Forget(*this);
}

AudioSystem* AudioSystem::Current() {
    return SystemCache<AudioSystem>::Find();
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // A null argument installs the null backend, so Render can use backend_ without a check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::SetListenerVolume(float volume) {
    // NaN is the one value unequal to itself; it becomes 0 before the clamp. 1.5 becomes 1.
    volume_ = Mathf::Clamp01(volume == volume ? volume : 0.0f);
}

AudioListener* AudioSystem::activeListener() const {
    return listeners_.First();
}

void AudioSystem::Add(AudioSource* source) {
    sources_.Add(source);
}
void AudioSystem::Remove(AudioSource* source) {
    sources_.Remove(source);
}

void AudioSystem::Add(AudioListener* listener) {
    listeners_.AddInCreationOrder(listener);
}
void AudioSystem::Remove(AudioListener* listener) {
    listeners_.Remove(listener);
}

void AudioSystem::Render() {
    const float seconds = Time::unscaledDeltaTime();
    AudioListenerState listener;
    const AudioListener* active = activeListener();
    if (active) {
        listener.position = active->transform()->position();
        listener.rotation = active->transform()->rotation();
    }
    // Velocity is the distance moved over unscaled time: 3 units in 0.5 s give 6 units per second.
    // It is zero when the listener has just changed or no time has passed, since the stored
    // position would then give a false jump or a division by zero.
    listenerVelocity_ = active && active == lastListener_ && seconds > 0.0f
                            ? (listener.position - lastListenerPosition_) / seconds
                            : Vector3::zero();
    lastListener_ = active;
    lastListenerPosition_ = listener.position;
    listener.velocity = listenerVelocity_;
    listener.volume = volume_;
    listener.paused = paused_;
    backend_->BeginFrame(listener);
    sources_.ForEach([&](AudioSource& source) { source.Advance(seconds, paused_); });
    backend_->EndFrame();
}

}  // namespace engine
