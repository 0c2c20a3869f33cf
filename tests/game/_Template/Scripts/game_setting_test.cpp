/*
 * Builds a GameSetting panel in code and checks what it leaves in the stored profile, the quality
 * level, the vehicle settings, the audio volumes and the button highlights. The usual test creates
 * a sound manager and the panel, then runs one frame in which the panel starts and applies the
 * stored values. Anything meant to affect the start is therefore set before that frame, while
 * button presses and slider moves come after it. Sliders reach the panel through listeners;
 * buttons are pressed by calling the panel's methods directly. Two parameterised suites reuse the
 * fixture for stored values outside the rows and for the rule that switches the sound.
 */
#include <ostream>

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "SettingsFixture.h"
#include "_Template/Scripts/GameSetting.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"

using engine::AudioListener;
using engine::LogLevel;
using engine::QualitySettings;
using Controller = MOTA_Settings::MobileController;

namespace settings_test {
namespace {

/// A panel test also gets a fresh vehicle settings asset; the process-wide quality levels are
/// put back afterwards.
class GameSettingTest : public SettingsTest {
  protected:
    // The base fixture goes first. The quality names and level are read here, before a test body
    // can replace them, so that TearDown has the real ones to put back.
    void SetUp() override {
        SettingsTest::SetUp();
        vehicleSettings = std::make_shared<MOTA_Settings>();
        MOTA_Settings::instance = vehicleSettings;
        savedLevels = QualitySettings::names();
        savedLevel = QualitySettings::GetQualityLevel();
    }
    // The names go back before the level because a level is an index into them: a saved level 5
    // does not fit the three names that one test installs. The base TearDown runs last, mirroring
    // SetUp.
    void TearDown() override {
        MOTA_Settings::instance.reset();
        QualitySettings::SetNames(savedLevels);
        QualitySettings::SetQualityLevel(savedLevel);
        SettingsTest::TearDown();
    }

    // The starting value is set without a notification, so building a panel does not count as the
    // player moving a slider.
    engine::Slider* MakeSlider(const char* name, float value) {
        auto* slider = engine::GameObject::Create(name)->AddComponent<engine::Slider>();
        slider->SetValueWithoutNotify(value);
        return slider;
    }
    // Names the objects by index, so "Graphics" with a count of 3 gives Graphics0, Graphics1 and
    // Graphics2. The position in the row is also the button number the tests expect.
    SettingButtons MakeRow(const char* name, int count) {
        SettingButtons row;
        for (int i = 0; i < count; ++i)
            row.buttons.push_back(engine::GameObject::Create(name + std::to_string(i))
                                      ->AddComponent<engine::Image>());
        return row;
    }

    /// A panel with both sliders bound like the scene binds them, three graphics buttons and
    /// two control buttons; it starts on the next frame.
    GameSetting* MakePanel() {
        auto* panel = engine::GameObject::Create("Settings")->AddComponent<GameSetting>();
        panel->musicSlider = MakeSlider("MusicSlider", profile->MusicVolume());
        panel->soundSlider = MakeSlider("SoundSlider", profile->SFXVolume());
        // The listener drops the slider's new value, so the panel has to take the volume from the
        // slider itself. That is why a test can move a slider with SetValue alone and pass nothing
        // to the panel.
        panel->musicSlider->onValueChanged.AddListener(
            panel, [panel](float) { panel->ChangeMusicVolume(); });
        panel->soundSlider->onValueChanged.AddListener(
            panel, [panel](float) { panel->ChangeSoundVolume(); });
        panel->graphicButtons = MakeRow("Graphics", 3);
        panel->controlButtons = MakeRow("Control", 2);
        panel->selected = selectedSprite;
        panel->defaultSprite = defaultSprite;
        return panel;
    }

    /// The highlighted buttons of a row, by index.
    std::vector<int> Highlighted(const SettingButtons& row) const {
        // Returns a list instead of one index, so a comparison with a single-element vector also
        // fails when two buttons are lit at once or none is. Each entry is dereferenced, so the
        // row must hold live images.
        std::vector<int> shown;
        for (int i = 0; i < row.count(); ++i)
            if (row.buttons[i]->sprite == selectedSprite) shown.push_back(i);
        return shown;
    }

    // Keeps the asset alive and reachable for the test even after MOTA_Settings::instance has been
    // reset.
    std::shared_ptr<MOTA_Settings> vehicleSettings;
    // Highlighting is judged by comparing sprite pointers, so the two sprites must be separate
    // objects.
    std::shared_ptr<engine::Sprite> selectedSprite =
        engine::Sprite::Create("Selected", "ui", engine::Rect(0, 0, 8, 8));
    std::shared_ptr<engine::Sprite> defaultSprite =
        engine::Sprite::Create("Default", "ui", engine::Rect(8, 0, 8, 8));
    std::vector<std::string> savedLevels;
    int savedLevel = 0;
};

TEST_F(GameSettingTest, FirstStartShowsTheDefaultsAndAppliesThem) {
    // Level 5 and the steering wheel both differ from the expected result, so the checks can pass
    // only if the start frame really overwrites them.
    QualitySettings::SetQualityLevel(5);
    vehicleSettings->mobileController = Controller::SteeringWheel;
    MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();

    // The stored graphics choice counts from 1 and equals the quality level, while buttons count
    // from 0: level 2 lights button 1. The stored control choice is the button index itself.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(Highlighted(panel->graphicButtons), std::vector<int>{1});
    EXPECT_EQ(Highlighted(panel->controlButtons), std::vector<int>{1});
    EXPECT_EQ(panel->graphicButtons.buttons[0]->sprite, defaultSprite);
    EXPECT_EQ(panel->controlButtons.buttons[0]->sprite, defaultSprite);
    EXPECT_FLOAT_EQ(panel->musicSlider->value(), 0.7f);
    EXPECT_FLOAT_EQ(panel->soundSlider->value(), 1.0f);
    // The stored scheme (touch buttons) reaches the bus although no button was pressed.
    EXPECT_EQ(vehicleSettings->mobileController, Controller::TouchScreen);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(GameSettingTest, StoredSteeringWheelIsAppliedAtStart) {
    // Control 0 is the steering wheel and 1 the touch buttons. The value is stored before the
    // frame because the start reads it there.
    profile->SetSelectedControl(0);
    MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();
    EXPECT_EQ(vehicleSettings->mobileController, Controller::SteeringWheel);
    EXPECT_EQ(Highlighted(panel->controlButtons), std::vector<int>{0});
}

TEST_F(GameSettingTest, ButtonsStoreAndApplyTheirChoice) {
    MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();

    // Button 2 is stored as 3 and selects quality level 3; each press must also take the highlight
    // off the button lit before.
    panel->SwitchGraphics(2);
    EXPECT_EQ(profile->SelectedGraphics(), 3);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(Highlighted(panel->graphicButtons), std::vector<int>{2});

    panel->SwitchControls(0);
    EXPECT_EQ(profile->SelectedControl(), 0);
    EXPECT_EQ(vehicleSettings->mobileController, Controller::SteeringWheel);
    EXPECT_EQ(Highlighted(panel->controlButtons), std::vector<int>{0});

    panel->SwitchControls(1);
    EXPECT_EQ(vehicleSettings->mobileController, Controller::TouchScreen);
    EXPECT_EQ(Highlighted(panel->controlButtons), std::vector<int>{1});
}

TEST_F(GameSettingTest, UnknownControlButtonFallsBackToTouchButtonsWithoutTouchingTheBus) {
    MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();
    // Gyro belongs to neither of the two buttons, so if it is still there after the press, nothing
    // was written to the vehicle settings.
    vehicleSettings->mobileController = Controller::Gyro;

    // The row has buttons 0 and 1 only. Button 5 is stored and highlighted as 1, but the
    // controller is left as it was.
    panel->SwitchControls(5);
    EXPECT_EQ(profile->SelectedControl(), 1);
    EXPECT_EQ(Highlighted(panel->controlButtons), std::vector<int>{1});
    EXPECT_EQ(vehicleSettings->mobileController, Controller::Gyro);
}

/// Stored values out of the rows (an older or edited store): nearest valid button, an error.
struct StoredChoice {
    // Graphics counts from 1 and control from 0, so the valid stored ranges for these rows are 1
    // to 3 and 0 to 1.
    int graphics, control;              ///< as stored
    int graphicsButton, controlButton;  ///< highlighted and written back
    Controller controller;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter
// of a failing case, so it must stay in the namespace of StoredChoice.
void PrintTo(const StoredChoice& c, std::ostream* os) {
    *os << "stored graphics " << c.graphics << ", control " << c.control;
}

class StoredChoiceTest : public GameSettingTest,
                         public testing::WithParamInterface<StoredChoice> {};

// Each value is clamped on its own and the corrected one is written back. Stored graphics 9 means
// button 8, which becomes button 2, quality level 3 and stored 3; control 7 becomes 1. Graphics -4
// ends as button 0 and stored 1.
TEST_P(StoredChoiceTest, OutOfRangeValuesUseTheNearestButton) {
    const StoredChoice& c = GetParam();
    profile->SetSelectedGraphics(c.graphics);
    profile->SetSelectedControl(c.control);
    MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();

    EXPECT_EQ(Highlighted(panel->graphicButtons), std::vector<int>{c.graphicsButton});
    EXPECT_EQ(Highlighted(panel->controlButtons), std::vector<int>{c.controlButton});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), c.graphicsButton + 1);
    EXPECT_EQ(profile->SelectedGraphics(), c.graphicsButton + 1);
    EXPECT_EQ(profile->SelectedControl(), c.controlButton);
    EXPECT_EQ(vehicleSettings->mobileController, c.controller);
    // An error is expected exactly when a stored value had to change. For {3, 1, 2, 1} the
    // comparison is 3 with 2 + 1 and 1 with 1, so the log must stay empty; for {0, 2, 0, 1} both
    // differ.
    const bool moved = c.graphics != c.graphicsButton + 1 || c.control != c.controlButton;
    EXPECT_EQ(log.Errors() > 0, moved);
}

INSTANTIATE_TEST_SUITE_P(Store, StoredChoiceTest,
                         testing::Values(StoredChoice{1, 0, 0, 0, Controller::SteeringWheel},
                                         StoredChoice{3, 1, 2, 1, Controller::TouchScreen},
                                         StoredChoice{0, 2, 0, 1, Controller::TouchScreen},
                                         StoredChoice{-4, -1, 0, 0, Controller::SteeringWheel},
                                         StoredChoice{9, 7, 2, 1, Controller::TouchScreen}));

TEST_F(GameSettingTest, GraphicsButtonsBeyondTheQualityLevelsUseTheLastLevel) {
    // Three names leave levels 0 to 2. The default stored choice of 2 still fits, so the start
    // itself needs no correction.
    QualitySettings::SetNames({"Low", "Medium", "High"});
    MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();

    panel->SwitchGraphics(2);  // level 3 does not exist
    // The press asks for level 3 and gets 2. Store and highlight follow the level really in use,
    // so button 1 lights up although button 2 was pressed.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(profile->SelectedGraphics(), 2);
    EXPECT_EQ(Highlighted(panel->graphicButtons), std::vector<int>{1});
    EXPECT_GT(log.Errors(), 0);
}

TEST_F(GameSettingTest, DestroyedButtonImageIsSkippedWithAnError) {
    MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();
    // The object goes but its entry stays in the row, so the panel meets a dead image at index 0
    // while it repaints.
    engine::Object::DestroyImmediate(panel->graphicButtons.buttons[0]->gameObject());

    panel->SwitchGraphics(0);
    EXPECT_EQ(profile->SelectedGraphics(), 1);
    // The control row is checked because Highlighted would dereference the destroyed entry of the
    // graphics row.
    EXPECT_EQ(Highlighted(panel->controlButtons), std::vector<int>{1});
    EXPECT_GT(log.Errors(), 0);
}

/// (music, effects, prior switch, slider moved to) → switch.
struct SwitchCase {
    // Only the moved slider can bring the sound on: it does so from 0.1 upwards. Below that the
    // switch keeps its prior value, unless both volumes are now 0, which turns it off. With music
    // at 0.7, the switch at 0 and effects moved to 0, the switch stays 0.
    float music, effects;
    int priorSwitch;
    bool musicSlider;  ///< else the effects slider
    float movedTo;
    int expectedSwitch;
};

void PrintTo(const SwitchCase& c, std::ostream* os) {
    *os << "music " << c.music << ", effects " << c.effects << ", switch " << c.priorSwitch << ", "
        << (c.musicSlider ? "music" : "effects") << " slider to " << c.movedTo;
}

class VolumeSwitchTest : public GameSettingTest, public testing::WithParamInterface<SwitchCase> {};

TEST_P(VolumeSwitchTest, SwitchFollowsTheVolumes) {
    const SwitchCase& c = GetParam();
    MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();
    // The case is laid down after the start frame, which applies stored values itself. The sliders
    // are matched to the profile without notifying, so the single SetValue below is the only
    // change the panel reacts to. Each case moves its slider to a value other than the starting
    // one.
    profile->SetMusicVolume(c.music);
    profile->SetSFXVolume(c.effects);
    profile->SetSoundOnOff(c.priorSwitch);
    panel->musicSlider->SetValueWithoutNotify(c.music);
    panel->soundSlider->SetValueWithoutNotify(c.effects);

    (c.musicSlider ? panel->musicSlider : panel->soundSlider)->SetValue(c.movedTo);

    EXPECT_FLOAT_EQ(c.musicSlider ? profile->MusicVolume() : profile->SFXVolume(), c.movedTo);
    EXPECT_EQ(profile->SoundOnOff(), c.expectedSwitch);
}

INSTANTIATE_TEST_SUITE_P(
    Sliders, VolumeSwitchTest,
    testing::Values(
        // both silent turns the sound off
        SwitchCase{0.5f, 0.0f, 1, true, 0.0f, 0}, SwitchCase{0.0f, 0.5f, 1, false, 0.0f, 0},
        // a faint volume keeps the switch, whichever way it was
        SwitchCase{0.0f, 0.0f, 0, true, 0.05f, 0}, SwitchCase{0.0f, 0.5f, 1, true, 0.05f, 1},
        SwitchCase{0.0f, 0.5f, 0, true, 0.0999f, 0}, SwitchCase{0.7f, 0.0f, 0, false, 0.05f, 0},
        // one volume silent, the other audible: the faint moved one keeps the switch
        SwitchCase{0.7f, 0.5f, 1, true, 0.0f, 1}, SwitchCase{0.7f, 0.5f, 0, false, 0.0f, 0},
        // from 0.1 up the sound comes on
        SwitchCase{0.0f, 0.0f, 0, true, 0.1f, 1}, SwitchCase{0.0f, 0.0f, 0, false, 0.1f, 1},
        SwitchCase{0.0f, 0.5f, 0, true, 1.0f, 1}, SwitchCase{0.7f, 0.0f, 0, false, 0.6f, 1}));

TEST_F(GameSettingTest, SliderChangeAppliesThePreviousSwitchUntilTheNextReapplication) {
    auto* menus = MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();
    // Leaves the stored switch at 0 and the listener silent, the state the slider move has to
    // start from.
    panel->SoundOff();
    ASSERT_FLOAT_EQ(AudioListener::volume(), 0.0f);

    // 0.5 is above the threshold, so the switch is stored as 1 and the music source follows at
    // once. The listener still gets the old switch, 0, and stays silent until SoundOnOffInGame
    // applies the stored one.
    panel->musicSlider->SetValue(0.5f);
    EXPECT_EQ(profile->SoundOnOff(), 1);
    EXPECT_FLOAT_EQ(menus->bgMusicAudioSource->volume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);

    panel->SoundOnOffInGame();
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(GameSettingTest, SoundOffThenSoundOnRestoresTheVolumesThroughTheSliders) {
    auto* menus = MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();
    // 0.3 and 0.4 differ from the defaults on purpose: SoundOff overwrites both with 0, and
    // SoundOn then brings back 0.7 and 1.0, not these values.
    panel->musicSlider->SetValue(0.3f);
    panel->soundSlider->SetValue(0.4f);

    panel->SoundOff();
    EXPECT_EQ(profile->SoundOnOff(), 0);
    EXPECT_FLOAT_EQ(profile->MusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(profile->SFXVolume(), 0.0f);
    EXPECT_FLOAT_EQ(menus->bgMusicAudioSource->volume(), 0.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);

    panel->SoundOn();
    EXPECT_EQ(profile->SoundOnOff(), 1);
    EXPECT_FLOAT_EQ(profile->MusicVolume(), 0.7f);
    EXPECT_FLOAT_EQ(profile->SFXVolume(), 1.0f);
    EXPECT_FLOAT_EQ(panel->musicSlider->value(), 0.7f);
    EXPECT_FLOAT_EQ(panel->soundSlider->value(), 1.0f);
    EXPECT_FLOAT_EQ(menus->bgMusicAudioSource->volume(), 0.7f);
    EXPECT_FLOAT_EQ(menus->sfxAudioSource->volume(), 1.0f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
}

TEST_F(GameSettingTest, WithoutSlidersTheSwitchAloneChanges) {
    MakeManager<MenuSoundManager>();
    GameSetting* panel = MakePanel();
    // The sliders are removed before the first frame, so the start has to cope without them too,
    // and without logging an error.
    panel->musicSlider.reset();
    panel->soundSlider.reset();
    world.Frame();
    profile->SetMusicVolume(0.3f);

    panel->SoundOff();
    EXPECT_EQ(profile->SoundOnOff(), 0);
    // With no slider to move, SoundOff leaves the stored 0.3 alone; only the switch and the
    // listener volume change.
    EXPECT_FLOAT_EQ(profile->MusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    panel->SoundOn();
    EXPECT_EQ(profile->SoundOnOff(), 1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(GameSettingTest, InTheGameplaySceneEachCallLooksForTheMenusManagerOnce) {
    MakeManager<GamePlaySoundManager>();
    GameSetting* panel = MakePanel();
    world.Frame();
    profile->SetSoundOnOff(0);
    // Clears what the start frame logged, so the count below belongs to the two calls alone.
    log.sink().Clear();

    panel->SoundOnOffInGame();
    panel->SoundOnOffInGame();
    // One line per call shows that a failed lookup is neither remembered nor repeated within a
    // call. The stored switch of 0 still reaches the listener.
    EXPECT_EQ(log.sink().Count(LogLevel::Info), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "WARRING: MISSING Instance"));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
}

TEST_F(GameSettingTest, InstanceLooksUpTheScenesPanelAfterAnError) {
    GameSetting* panel = MakePanel();
    // No frame has run yet, so the instance must already be known when the panel has been created,
    // before it starts.
    EXPECT_EQ(GameSetting::Instance(), panel);
    EXPECT_EQ(log.Errors(), 0);
    GameSetting::instance.reset();
    EXPECT_EQ(GameSetting::Instance(), panel);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "WARRING: MISSING Instance"));
}

TEST_F(GameSettingTest, MissingCollaboratorsAreErrorsNotCrashes) {
    GameSetting* panel = MakePanel();
    // The panel starts with neither collaborator present. The control choice pressed afterwards
    // must still be stored, even though there are no vehicle settings to apply it to.
    MOTA_Settings::instance.reset();
    world.Frame();  // no sound manager, no vehicle settings asset
    EXPECT_GT(log.Errors(), 0);
    panel->SwitchControls(0);
    EXPECT_EQ(profile->SelectedControl(), 0);

    // From here on profile must not be used. The three calls below enter the panel by a switch, a
    // button and a slider listener, and each has to get by without the store.
    engine::Object::DestroyImmediate(profile->gameObject());
    panel->SoundOn();
    panel->SwitchGraphics(1);
    panel->musicSlider->SetValue(0.2f);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "GameSetting: no DataManager; the settings are not stored"));
}

}  // namespace
}  // namespace settings_test
