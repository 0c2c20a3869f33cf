/*
 * Gives sound tests a profile in a fresh world and an audio backend that records voices. Sources
 * made by the fixture start voices through the audio system, which hands them to the recording
 * backend, and the tests then count the recorded voices by clip.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StoreWorldTest.h"
#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/GamePlaySoundManager.h"
#include "_Template/Scripts/MenuSoundManager.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/data/Preferences.h"

namespace settings_test {

/// Keeps every voice the sources start: its clip and the gain it starts at.
class VoiceLog final : public engine::AudioBackend {
  public:
    // Holds a bare clip pointer for comparison by identity; it does not keep the clip alive.
    struct Started {
        const engine::AudioClip* clip;
        float gain;
    };
    void StartVoice(const engine::AudioVoice& voice) override {
        started.push_back({voice.clip, voice.gain});
    }
    std::vector<Started> started;
};

/// A fresh world, preferences store and profile per test, with a backend that keeps the
/// started voices.
class SettingsTest : public testing_support::StoreWorldTest {
  protected:
    void SetUp() override {
        StoreWorldTest::SetUp();
        profile = engine::GameObject::Create("Profile")->AddComponent<DataManager>();
        auto backend = std::make_unique<VoiceLog>();
        // The plain pointer is taken before the move, after which the audio system owns the
        // backend; it may be used only while that backend stays installed.
        voices = backend.get();
        world.System<engine::AudioSystem>().SetBackend(std::move(backend));
    }

    engine::AudioSource* MakeSource(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::AudioSource>();
    }

    // Works for a component type that has both source fields, which are filled in after the
    // component is added.
    template <class Manager>
    Manager* MakeManager() {
        auto* manager = engine::GameObject::Create("Sound")->AddComponent<Manager>();
        manager->bgMusicAudioSource = MakeSource("Music");
        manager->sfxAudioSource = MakeSource("Effects");
        return manager;
    }

    /// Voices started with `clip`.
    int Started(const std::shared_ptr<engine::AudioClip>& clip) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& voice : voices->started) n += voice.clip == clip.get();
        return n;
    }

    DataManager* profile = nullptr;
    std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Create("Claim", 0.5f, 1, 44100);
    VoiceLog* voices = nullptr;
};

}  // namespace settings_test
