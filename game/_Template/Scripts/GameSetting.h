#pragma once
#include <memory>

#include "_Template/Scripts/DataManager.h"
#include "_Template/Scripts/SettingButtons.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

/// The settings panel: graphics level, control scheme, sound switch and the two volumes. Every
/// choice goes to the player profile at once; the panel keeps no value of its own. The scene
/// binds its buttons and sliders to the public operations.
class GameSetting : public engine::Behaviour {
  public:
    static engine::Ref<GameSetting> instance;

    engine::Ref<engine::Slider> soundSlider;  ///< effects volume 0..1; may be absent
    engine::Ref<engine::Slider> musicSlider;  ///< music volume 0..1; may be absent
    SettingButtons graphicButtons;            ///< button i selects quality level i + 1
    SettingButtons controlButtons;            ///< 0 steering wheel, 1 touch buttons
    std::shared_ptr<engine::Sprite> selected;
    std::shared_ptr<engine::Sprite> defaultSprite;
    engine::Ref<DataManager> dataManager;

    /// The live panel, else the scene's first one (stored), after an error line.
    static GameSetting* Instance();

    void Awake() override;
    void Start() override;

    void SwitchGraphics(int n);
    void SwitchControls(int n);
    void ResetButtonState();
    void SoundOnOffInGame();
    void SoundOn();
    void SoundOff();
    void ChangeMusicVolume();  ///< the music slider's change handler
    void ChangeSoundVolume();  ///< the effects slider's change handler

  private:
    DataManager* Profile();
    /// The graphics button for `n`, kept inside the row and the quality levels.
    int NearestGraphicsButton(int n) const;
    /// The control-scheme button for `n`, kept inside the row and the two known schemes.
    int NearestControlButton(int n) const;
    void ApplyStoredControls(DataManager& profile);
    /// The sound switch after a volume change: both silent turns it off, an audible moved
    /// volume turns it on, a faint one leaves it.
    void FollowVolumes(DataManager& profile, float movedVolume);
};
