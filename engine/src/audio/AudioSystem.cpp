#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// The system of the last world asked, so the listener's statics cost no map search.
World* g_cachedWorld = nullptr;
AudioSystem* g_cachedSystem = nullptr;

template <class T>
void AddOnce(std::vector<Ref<T>>& list, T* item) {
    for (const auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}

template <class T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [item](const Ref<T>& r) { return !r || r.get() == item; }),
               list.end());
}

}  // namespace

AudioSystem::AudioSystem(World& world) : backend_(std::make_unique<NullAudioBackend>()) {
    g_cachedWorld = &world;
    g_cachedSystem = this;
}

AudioSystem::~AudioSystem() {
    if (g_cachedSystem == this) {
        g_cachedSystem = nullptr;
        g_cachedWorld = nullptr;
    }
}

AudioSystem* AudioSystem::Current() {
    World* world = World::Current();
    if (!world) return nullptr;
    if (world == g_cachedWorld && g_cachedSystem) return g_cachedSystem;
    AudioSystem* system = world->FindSystem<AudioSystem>();
    if (system) {
        g_cachedWorld = world;
        g_cachedSystem = system;
    }
    return system;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::SetListenerVolume(float volume) {
    volume_ = Mathf::Clamp01(volume == volume ? volume : 0.0f);
}

AudioListener* AudioSystem::activeListener() const {
    for (const auto& l : listeners_)
        if (AudioListener* listener = l.get()) return listener;
    return nullptr;
}

void AudioSystem::Add(AudioSource* source) {
    AddOnce(sources_, source);
}
void AudioSystem::Remove(AudioSource* source) {
    RemoveItem(sources_, source);
}

void AudioSystem::Add(AudioListener* listener) {
    for (const auto& r : listeners_)
        if (r.get() == listener) return;
    auto at = std::find_if(listeners_.begin(), listeners_.end(), [&](const Ref<AudioListener>& r) {
        return r && r->creationSequence() > listener->creationSequence();
    });
    listeners_.insert(at, Ref<AudioListener>(listener));
}
void AudioSystem::Remove(AudioListener* listener) {
    RemoveItem(listeners_, listener);
}

void AudioSystem::Render() {
    AudioListenerState listener;
    if (const AudioListener* l = activeListener()) {
        listener.position = l->transform()->position();
        listener.rotation = l->transform()->rotation();
    }
    listener.volume = volume_;
    listener.paused = paused_;
    backend_->BeginFrame(listener);
    const float seconds = Time::unscaledDeltaTime();
    // Indexed: a source never adds sources while advancing, but one may have been destroyed.
    for (size_t i = 0; i < sources_.size(); ++i)
        if (AudioSource* source = sources_[i].get()) source->Advance(seconds, paused_);
    backend_->EndFrame();
}

}  // namespace engine
