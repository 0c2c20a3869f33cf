/*
 * Turns clicks and slider moves on the settings panel into stored profile values, then applies
 * them to the engine's quality level, the vehicle settings and the sound managers. Start replays
 * the stored choices through the same helpers. Stored graphics levels are one higher than their
 * button index, while control schemes use the button index itself, so conversions happen wherever
 * the two meet. ResetButtonState and SoundOnOffInGame redraw the panel from the profile and should
 * run after the profile has been written.
 */
#include "_Template/Scripts/GameSetting.h"

#include <algorithm>
#include <string>

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "_Template/Scripts/GamePlaySoundManager.h"
#include "_Template/Scripts/MenuSoundManager.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/platform/QualitySettings.h"

using engine::Debug;

namespace {
constexpr int kSteeringWheelButton = 0;
constexpr int kTouchButtonsButton = 1;
constexpr float kAudibleVolume = 0.1f;  ///< a moved volume from here up turns the sound on
constexpr float kSoundOnMusicVolume = 0.7f;
constexpr float kSoundOnEffectsVolume = 1.0f;

/// `n` kept within 0..last, with an error line when it had to move.
int Nearest(int n, int last, const char* row) {
    // The upper bound is raised to at least 0 because std::clamp needs its bounds in order. With
    // last = 4, a choice of 7 becomes 4 and -1 becomes 0; with last = -1 the result is 0.
    const int kept = std::clamp(n, 0, std::max(last, 0));
    if (kept != n)
        Debug::LogError(std::string("GameSetting: ") + row + " choice " + std::to_string(n) +
                        " is out of range; using " + std::to_string(kept));
    return kept;
}

MOTA_Settings::MobileController ControllerOf(int button) {
    // Every button other than the steering wheel maps to touch, so callers narrow the index first.
    return button == kSteeringWheelButton ? MOTA_Settings::MobileController::SteeringWheel
                                          : MOTA_Settings::MobileController::TouchScreen;
}

void UseController(MOTA_Settings::MobileController controller) {
    if (MOTA_Settings* settings = MOTA_Settings::Instance())
        settings->mobileController = controller;
    else
        Debug::LogError("GameSetting: no MOTA_Settings; the control scheme is not applied");
}
}  // namespace

engine::Ref<GameSetting> GameSetting::instance;

GameSetting* GameSetting::Instance() {
    if (!instance) {
        Debug::LogError("WARRING: MISSING Instance");
        instance = engine::Object::FindObjectOfType<GameSetting>();
    }
    return instance.get();
}

void GameSetting::Awake() {
    instance = this;
}

void GameSetting::Start() {
    dataManager = DataManager::Instance();
    DataManager* profile = Profile();
    if (!profile) return;
    // The vehicle settings asset is loaded fresh in each run: without this the bus would use
    // the asset's scheme while the panel shows the stored one.
    ApplyStoredControls(*profile);
    // The stored value is a level and SwitchGraphics takes a button, hence the 1 taken off; a
    // stored 3 goes in as button 2 and is stored as 3 again. The call also redraws the panel.
    SwitchGraphics(profile->SelectedGraphics() - 1);
}

DataManager* GameSetting::Profile() {
    // Looked up again while empty, so operations that run before Start, or before the profile
    // exists, can still find it later.
    if (!dataManager) dataManager = DataManager::Instance();
    if (!dataManager) Debug::LogError("GameSetting: no DataManager; the settings are not stored");
    return dataManager.get();
}

int GameSetting::NearestGraphicsButton(int n) const {
    // Button n selects level n + 1, so the last button must not pass the last level.
    int last = static_cast<int>(engine::QualitySettings::names().size()) - 2;
    // The shorter of the two limits wins. Six quality levels allow buttons 0 to 4; a row of three
    // buttons lowers the last to 2. An empty row sets no limit of its own.
    if (graphicButtons.count() > 0) last = std::min(last, graphicButtons.count() - 1);
    return Nearest(n, last, "graphics");
}

int GameSetting::NearestControlButton(int n) const {
    int last = kTouchButtonsButton;
    if (controlButtons.count() > 0) last = std::min(last, controlButtons.count() - 1);
    return Nearest(n, last, "control");
}

void GameSetting::ApplyStoredControls(DataManager& profile) {
    const int stored = profile.SelectedControl();
    const int control = NearestControlButton(stored);
    // Writes back only a corrected index, so a valid stored choice causes no write.
    if (control != stored) profile.SetSelectedControl(control);
    UseController(ControllerOf(control));
}

void GameSetting::SwitchGraphics(int n) {
    DataManager* profile = Profile();
    if (!profile) return;
    profile->SetSelectedGraphics(NearestGraphicsButton(n) + 1);
    // Read back from the profile so that the engine gets the corrected level rather than the raw
    // n.
    engine::QualitySettings::SetQualityLevel(profile->SelectedGraphics(), true);
    ResetButtonState();
}

void GameSetting::SwitchControls(int n) {
    DataManager* profile = Profile();
    if (!profile) return;
    profile->SetSelectedControl(n);
    if (n == kTouchButtonsButton || n == kSteeringWheelButton)
        UseController(ControllerOf(n));
    else
        profile->SetSelectedControl(kTouchButtonsButton);
    ResetButtonState();
}

void GameSetting::ResetButtonState() {
    DataManager* profile = Profile();
    if (!profile) return;
    // All buttons are cleared first because the highlight moves: without this the previous choice
    // would stay marked beside the new one.
    graphicButtons.ShowOnAll(defaultSprite);
    controlButtons.ShowOnAll(defaultSprite);
    // An empty row is skipped, as there is no button to mark.
    if (graphicButtons.count() > 0)
        graphicButtons.ShowOn(NearestGraphicsButton(profile->SelectedGraphics() - 1), selected);
    SoundOnOffInGame();
    if (controlButtons.count() > 0)
        controlButtons.ShowOn(NearestControlButton(profile->SelectedControl()), selected);
}

void GameSetting::SoundOnOffInGame() {
    DataManager* profile = Profile();
    if (!profile) return;
    if (engine::Slider* slider = musicSlider.get()) slider->SetValue(profile->MusicVolume());
    if (engine::Slider* slider = soundSlider.get()) slider->SetValue(profile->SFXVolume());
    // The menu's manager takes precedence; the gameplay one is looked up only when there is none,
    // so one panel serves both scenes.
    if (MenuSoundManager* menus = MenuSoundManager::Instance()) {
        menus->SoundOnOff();
    } else if (GamePlaySoundManager* gameplay = GamePlaySoundManager::Instance()) {
        gameplay->SoundOnOff();
    } else {
        Debug::LogError("GameSetting: no sound manager; the sound switch is not applied");
    }
}

void GameSetting::SoundOn() {
    DataManager* profile = Profile();
    if (!profile) return;
    // Only the switch is written here. The volumes are stored by ChangeMusicVolume and
    // ChangeSoundVolume, the sliders' change handlers.
    profile->SetSoundOnOff(1);
    if (engine::Slider* slider = musicSlider.get()) slider->SetValue(kSoundOnMusicVolume);
    if (engine::Slider* slider = soundSlider.get()) slider->SetValue(kSoundOnEffectsVolume);
    SoundOnOffInGame();
}

void GameSetting::SoundOff() {
    DataManager* profile = Profile();
    if (!profile) return;
    profile->SetSoundOnOff(0);
    if (engine::Slider* slider = musicSlider.get()) slider->SetValue(0.0f);
    if (engine::Slider* slider = soundSlider.get()) slider->SetValue(0.0f);
    SoundOnOffInGame();
}

void GameSetting::ChangeMusicVolume() {
    DataManager* profile = Profile();
    if (!profile) return;
    // Without a slider the stored volume stays as it is and is the one judged below.
    if (engine::Slider* slider = musicSlider.get()) profile->SetMusicVolume(slider->value());
    FollowVolumes(*profile, profile->MusicVolume());
}

void GameSetting::ChangeSoundVolume() {
    DataManager* profile = Profile();
    if (!profile) return;
    if (engine::Slider* slider = soundSlider.get()) profile->SetSFXVolume(slider->value());
    FollowVolumes(*profile, profile->SFXVolume());
}

void GameSetting::FollowVolumes(DataManager& profile, float movedVolume) {
    // Silence means exactly 0 for both. With effects at 0, moving music to 0.05 leaves the switch
    // alone and 0.1 turns it on; moving music to 0 while effects stand at 0.5 also leaves it.
    if (profile.MusicVolume() == 0.0f && profile.SFXVolume() == 0.0f)
        profile.SetSoundOnOff(0);
    else if (movedVolume >= kAudibleVolume)
        profile.SetSoundOnOff(1);
}
