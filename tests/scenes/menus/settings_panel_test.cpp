/*
 * Checks the settings overlay: its defaults, and that choices reach the engine and the vehicle
 * settings, are stored, and return after a reload. OpenSettings loads the menus scene from scratch
 * each time, so calling it twice in a test stands for two runs that share one set of stored
 * preferences. Quality level and steering controller live outside the scene, so the fixture saves
 * them before a test and puts them back afterwards.
 */
#include <string>

#include "MenuWorldTest.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "UiTestDriver.h"
#include "_Template/Scripts/GameSetting.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Slider.h"
#include "menus/MenusScene.h"

using namespace engine;

namespace {

/// The menus' settings overlay, opened from the main panel and clicked as a player would.
class SettingsPanelTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        quality = QualitySettings::GetQualityLevel();
        if (MOTA_Settings* settings = MOTA_Settings::Instance())
            controller = settings->mobileController;
        // Registering the builder lets LoadScene(1) build the menus again on each call.
        SceneManager::AddScene(1, "Menus", scenes::BuildMenusScene);
    }
    // The restore comes before the base class's TearDown, so the next test starts from the values
    // this one found.
    void TearDown() override {
        QualitySettings::SetQualityLevel(quality);
        if (MOTA_Settings* settings = MOTA_Settings::Instance())
            settings->mobileController = controller;
        MenuWorldTest::TearDown();
    }
    /// Loads the menus afresh, as a new run does, and opens the settings.
    void OpenSettings() {
        SceneManager::LoadScene(1);
        world.RunFrames(2);
        // The panels belong to the scene just loaded, so the list is read again after each load;
        // Shown would otherwise look at those of the previous run.
        navigatorPanels = UiPanelManager::Instance->uiPanels;
        // No reward is claimed in these tests, so it opens on every load and has to be closed
        // before the main panel can be clicked.
        Click("DailyReward/Back");
        Click("MainPanel/Settings");
        ASSERT_TRUE(Shown(5));
    }
    void Click(const std::string& path) {
        GameObject* object = GameObject::Find(path);
        ASSERT_NE(object, nullptr) << path;
        pointer.Click(dynamic_cast<RectTransform*>(object->transform()));
        world.Frame();
    }
    /// The choice whose mark shows the chosen picture, in the row at `row`.
    std::string Chosen(const std::string& row) const {
        // Names are appended for every marked choice, so the result is empty with no mark and runs
        // two names together with two. Comparing it with one name thus also proves that exactly
        // one choice is marked.
        std::string chosen;
        const GameSetting* settings = GameSetting::instance.get();
        const SettingButtons& marks =
            row == "Graphics" ? settings->graphicButtons : settings->controlButtons;
        for (const auto& mark : marks.buttons)
            if (mark->sprite == settings->selected)
                chosen += mark->transform()->parent()->gameObject()->name;
        return chosen;
    }
    Slider* Volume(const std::string& name) const {
        return GameObject::Find("SettingsPanel/Card/" + name)->GetComponent<Slider>();
    }

    int quality = 0;
    MOTA_Settings::MobileController controller{};
    testing_support::UiTestDriver pointer{world};
};

TEST_F(SettingsPanelTest, AFreshPlayerSeesTheDefaults) {
    OpenSettings();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(Chosen("Graphics"), "Medium");
    EXPECT_EQ(Chosen("Controls"), "Buttons");
    EXPECT_FLOAT_EQ(Volume("Music")->value(), 0.7f);
    EXPECT_FLOAT_EQ(Volume("Effects")->value(), 1.0f);
    Click("SettingsPanel/Card/Close");
    EXPECT_FALSE(Shown(5));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SettingsPanelTest, ChoicesAreStoredAndComeBackInTheNextRun) {
    OpenSettings();
    Click("SettingsPanel/Card/Graphics/High");
    Click("SettingsPanel/Card/Controls/Wheel");
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(MOTA_Settings::Instance()->mobileController,
              MOTA_Settings::MobileController::SteeringWheel);
    Click("SettingsPanel/Card/Sound/Off");
    EXPECT_EQ(profile->SoundOnOff(), 0);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
    // Switching the sound off also pulls the sliders to zero, so the drag below starts from an
    // empty slider.
    EXPECT_FLOAT_EQ(Volume("Music")->value(), 0.0f);
    // Dragging the music slider to three quarters turns the sound back on.
    RectTransform* track = Volume("Music")->GetComponent<RectTransform>();
    const Rect area = track->worldRect();
    // The drag ends at three quarters of the track's width, which should give 0.75; the tolerance
    // of 0.02 leaves room for the handle and pixel steps.
    pointer.Drag({area.x + area.width * 0.5f, area.y + area.height * 0.5f},
                 {area.x + area.width * 0.75f, area.y + area.height * 0.5f});
    EXPECT_NEAR(profile->MusicVolume(), 0.75f, 0.02f);
    EXPECT_EQ(profile->SoundOnOff(), 1);

    // The next run: the vehicle settings and the quality level start from their own values.
    QualitySettings::SetQualityLevel(0);
    // Both values now differ from the choices made above, so finding High and the wheel again
    // proves that they came from storage.
    MOTA_Settings::Instance()->mobileController = MOTA_Settings::MobileController::TouchScreen;
    OpenSettings();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
    EXPECT_EQ(MOTA_Settings::Instance()->mobileController,
              MOTA_Settings::MobileController::SteeringWheel);
    EXPECT_EQ(Chosen("Graphics"), "High");
    EXPECT_EQ(Chosen("Controls"), "Wheel");
    EXPECT_NEAR(Volume("Music")->value(), 0.75f, 0.02f);
    // Only the music slider was dragged, so the effects volume keeps the zero it got when the
    // sound was switched off.
    EXPECT_FLOAT_EQ(Volume("Effects")->value(), 0.0f);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
