/*
 * Carries the profile's sound settings to the audio engine. Volume changes arrive through two
 * profile delegates that are joined in OnEnable and left in OnDisable, while Start applies the
 * values already stored. Both volume handlers end in SoundOnOff, so the listener follows the
 * switch after each change.
 */
#include "_Template/Scripts/MenuSoundManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"

using engine::Debug;

engine::Ref<MenuSoundManager> MenuSoundManager::instance;

MenuSoundManager* MenuSoundManager::Instance() {
    // An empty reference triggers a scene search whose result is stored, so later calls skip the
    // search while that manager lives.
    if (!instance) {
        Debug::Log("WARRING: MISSING Instance");
        instance = engine::Object::FindObjectOfType<MenuSoundManager>();
    }
    return instance.get();
}

void MenuSoundManager::OnEnable() {
    // The profile is remembered so that OnDisable leaves the same object's delegates that were
    // joined here.
    dataManager = DataManager::Instance();
    DataManager* profile = dataManager.get();
    if (!profile) {
        Debug::LogError("MenuSoundManager: no DataManager; the volumes are not followed");
        return;
    }
    profile->musicDelegate.Add(this, &MenuSoundManager::UpdateMusicVolume);
    profile->soundDelegate.Add(this, &MenuSoundManager::UpdateSoundVolume);
}

void MenuSoundManager::OnDisable() {
    // The profile outlives the scene: it must never call a disabled or destroyed manager.
    if (DataManager* profile = dataManager.get()) {
        // Each removal names the same object and method as its Add, which is how the delegate
        // finds the entry.
        profile->musicDelegate.Remove(this, &MenuSoundManager::UpdateMusicVolume);
        profile->soundDelegate.Remove(this, &MenuSoundManager::UpdateSoundVolume);
    }
}

void MenuSoundManager::Start() {
    instance = this;
    if (DataManager* profile = DataManager::Instance()) {
        // Subscribing does not deliver the present values here, so both are pushed once by hand.
        UpdateMusicVolume(profile->MusicVolume());
        UpdateSoundVolume(profile->SFXVolume());
    }
    SoundOnOff();
}

void MenuSoundManager::UpdateMusicVolume(float volume) {
    // A missing music source is an error, whereas the effects source is optional and skipped
    // silently.
    if (engine::AudioSource* music = bgMusicAudioSource.get())
        music->SetVolume(volume);
    else
        Debug::LogError("MenuSoundManager: no music source");
    SoundOnOff();
}

void MenuSoundManager::UpdateSoundVolume(float volume) {
    if (engine::AudioSource* effects = sfxAudioSource.get()) effects->SetVolume(volume);
    SoundOnOff();
}

void MenuSoundManager::PlaySfxButtonClick() {
    engine::AudioSource* effects = sfxAudioSource.get();
    if (effects && buttonClickAudioClip) effects->PlayOneShot(buttonClickAudioClip);
}

void MenuSoundManager::PlaySfxSounds(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* effects = sfxAudioSource.get();
    if (effects && clip) effects->PlayOneShot(clip);
    SoundOnOff();
}

void MenuSoundManager::SoundOnOff() {
    DataManager* profile = DataManager::Instance();
    if (!profile) {
        Debug::LogError("MenuSoundManager: no DataManager; the sound switch is not applied");
        return;
    }
    // The switch acts on the listener and leaves the source volumes alone, so switching sound back
    // on needs no volume to be restored.
    engine::AudioListener::SetVolume(profile->SoundOnOff() != 0 ? 1.0f : 0.0f);
}
