/*
 * Connects listeners, and the global volume and pause, to the audio system. Reads fall back to
 * volume 1 and not paused when there is no current system, while writes need a current world and
 * are dropped without one.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"

namespace engine {
namespace {

AudioSystem* MakeSystem() {
    World* world = World::Current();
    return world ? &world->System<AudioSystem>() : nullptr;
}

}  // namespace

float AudioListener::volume() {
    AudioSystem* system = AudioSystem::Current();
    return system ? system->listenerVolume() : 1.0f;
}

void AudioListener::SetVolume(float volume) {
    if (AudioSystem* system = MakeSystem()) system->SetListenerVolume(volume);
}

bool AudioListener::pause() {
    AudioSystem* system = AudioSystem::Current();
    return system && system->listenerPaused();
}

void AudioListener::SetPause(bool paused) {
    if (AudioSystem* system = MakeSystem()) system->SetListenerPaused(paused);
}

void AudioListener::OnEnable() {
    // Kept for later, so OnDisable() removes the listener from the same system it was added to.
    if (!system_) system_ = MakeSystem();
    if (system_) system_->Add(this);
}

void AudioListener::OnDisable() {
    if (system_) system_->Remove(this);
}

}  // namespace engine
