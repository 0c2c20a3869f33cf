/*
 * Keeps the gameplay scene's audio in step with the player profile. While enabled it listens to
 * the profile's two volume delegates, and Start pulls the current values once. Volumes go to the
 * individual sources, while the on/off switch acts on the global listener, so muting never loses a
 * volume. Volume changes and played effects end in SoundOnOff, which reads the switch afresh from
 * the profile.
 */
#include "_Template/Scripts/GamePlaySoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

using engine::Debug;

engine::Ref<GamePlaySoundManager> GamePlaySoundManager::instance;

GamePlaySoundManager* GamePlaySoundManager::Instance() {
    if (!instance) {
        Debug::Log("WARRING: MISSING Instance");
        instance = engine::Object::FindObjectOfType<GamePlaySoundManager>();
    }
    return instance.get();
}

void GamePlaySoundManager::OnEnable() {
    // The profile is stored so that OnDisable unsubscribes from the same object that was
    // subscribed to here.
    dataManager = DataManager::Instance();
    DataManager* profile = dataManager.get();
    if (!profile) {
        Debug::LogError("GamePlaySoundManager: no DataManager; the volumes are not followed");
        return;
    }
    profile->musicDelegate.Add(this, &GamePlaySoundManager::UpdateMusicVolume);
    profile->soundDelegate.Add(this, &GamePlaySoundManager::UpdateSoundVolume);
}

void GamePlaySoundManager::OnDisable() {
    // The profile outlives the scene: it must never call a disabled or destroyed manager.
    if (DataManager* profile = dataManager.get()) {
        profile->musicDelegate.Remove(this, &GamePlaySoundManager::UpdateMusicVolume);
        profile->soundDelegate.Remove(this, &GamePlaySoundManager::UpdateSoundVolume);
    }
}

void GamePlaySoundManager::Start() {
    allAudioSourceList.clear();
    allAudioSourceList.push_back(bgMusicAudioSource);
    // The delegates report later changes only, so the volumes already stored have to be fetched
    // here.
    if (DataManager* profile = DataManager::Instance()) {
        UpdateMusicVolume(profile->MusicVolume());
        UpdateSoundVolume(profile->SFXVolume());
    }
    SoundOnOff();
}

void GamePlaySoundManager::UpdateMusicVolume(float volume) {
    if (engine::AudioSource* music = bgMusicAudioSource.get())
        music->SetVolume(volume);
    else
        Debug::LogError("GamePlaySoundManager: no music source");
    // Empty entries are skipped. After Start the list holds the music source itself, which simply
    // receives the same volume again.
    for (const auto& source : allAudioSourceList)
        if (engine::AudioSource* follower = source.get()) follower->SetVolume(volume);
    SoundOnOff();
}

void GamePlaySoundManager::UpdateSoundVolume(float volume) {
    if (engine::AudioSource* effects = sfxAudioSource.get()) effects->SetVolume(volume);
    SoundOnOff();
}

void GamePlaySoundManager::PlaySfxButtonClick() {
    PlaySfxSounds(buttonClickAudioClip);
}

void GamePlaySoundManager::PlaySfxSounds(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* effects = sfxAudioSource.get();
    // A missing source or clip just plays nothing; the switch is still re-applied below.
    if (effects && clip) effects->PlayOneShot(clip);
    SoundOnOff();
}

void GamePlaySoundManager::SoundOnOff() {
    DataManager* profile = DataManager::Instance();
    if (!profile) {
        Debug::LogError("GamePlaySoundManager: no DataManager; the sound switch is not applied");
        return;
    }
    // Any nonzero switch value counts as on.
    engine::AudioListener::SetVolume(profile->SoundOnOff() != 0 ? 1.0f : 0.0f);
}

// Leaves the profile's switch untouched, so SoundOnOff can later restore what the player chose.
void GamePlaySoundManager::SoundOff() {
    engine::AudioListener::SetVolume(0.0f);
}
