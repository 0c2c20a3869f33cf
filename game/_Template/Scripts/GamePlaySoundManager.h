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

/// The gameplay scene's music and effects: follows the profile's two volumes while enabled
/// and applies the sound switch to the whole game through the listener volume. The level flow
/// mutes it while its panels are open.
class GamePlaySoundManager : public engine::Behaviour {
  public:
    static engine::Ref<GamePlaySoundManager> instance;  ///< set only by Instance()

    engine::Ref<engine::AudioSource> bgMusicAudioSource;
    engine::Ref<engine::AudioSource> sfxAudioSource;  ///< may be absent
    /// Sources that follow the music volume; rebuilt at start to hold the music alone.
    std::vector<engine::Ref<engine::AudioSource>> allAudioSourceList;
    std::shared_ptr<engine::AudioClip> buttonClickAudioClip;  ///< may be absent
    engine::Ref<DataManager> dataManager;

    /// The live manager, else the scene's first one (stored); empty when the scene has none.
    static GamePlaySoundManager* Instance();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void UpdateMusicVolume(float volume);
    void UpdateSoundVolume(float volume);
    void PlaySfxButtonClick();
    /// Starts `clip` once over whatever the effects source plays, then re-applies the switch.
    void PlaySfxSounds(const std::shared_ptr<engine::AudioClip>& clip);
    /// The listener volume := 1 while the profile's sound switch is on, else 0.
    void SoundOnOff();
    /// Silences the whole game until the next SoundOnOff.
    void SoundOff();
};
