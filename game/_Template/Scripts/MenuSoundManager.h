#pragma once
#include <memory>
#include <vector>

#include "_Template/Scripts/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// The menus' music and effects: follows the profile's two volumes while enabled and applies
/// the sound switch to the whole game through the listener volume.
class MenuSoundManager : public engine::Behaviour {
  public:
    static engine::Ref<MenuSoundManager> instance;  ///< set when the manager starts

    std::shared_ptr<engine::AudioClip> buttonClickAudioClip;  ///< may be absent
    engine::Ref<engine::AudioSource> bgMusicAudioSource;
    engine::Ref<engine::AudioSource> sfxAudioSource;  ///< may be absent
    /// Part of the menus' scene data; the menus' music is the one source that follows the
    /// music volume, so nothing reads this list.
    std::vector<engine::Ref<engine::AudioSource>> allAudioSourceList;
    engine::Ref<DataManager> dataManager;

    /// The live manager, else the scene's first one (stored); empty when the scene has none.
    static MenuSoundManager* Instance();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void UpdateMusicVolume(float volume);
    void UpdateSoundVolume(float volume);
    /// Bound to the menus' buttons; leaves the sound switch as it is.
    void PlaySfxButtonClick();
    /// Starts `clip` once over whatever the effects source plays, then re-applies the switch.
    void PlaySfxSounds(const std::shared_ptr<engine::AudioClip>& clip);
    /// The listener volume := 1 while the profile's sound switch is on, else 0.
    void SoundOnOff();
};
