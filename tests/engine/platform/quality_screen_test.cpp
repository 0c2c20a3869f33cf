/*
 * Checks the process-wide quality levels and screen size, in particular how values out of range
 * are clamped or refused. Quality levels are clamped to the list of names, while an empty list or
 * a screen size that isn't positive is refused with an error and changes nothing. Because this
 * state is static, the tests put back what they changed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/QualitySettings.h"
#include "engine/platform/Screen.h"

using namespace engine;

namespace {

class QualitySettingsTest : public ::testing::Test {
  protected:
    Debug::Capture log;
    // Copied before the test body runs, since the settings outlive the fixture.
    std::vector<std::string> names = QualitySettings::names();
    int level = QualitySettings::GetQualityLevel();
    void TearDown() override {
        // The names go back first: with two names still in place, restoring level 5 would be
        // clamped to 1.
        QualitySettings::SetNames(names);
        QualitySettings::SetQualityLevel(level);
    }
};

TEST_F(QualitySettingsTest, StartsWithSixNamedLevels) {
    const std::vector<std::string> expected = {"Very Low", "Low",       "Medium",
                                               "High",     "Very High", "Ultra"};
    EXPECT_EQ(QualitySettings::names(), expected);
}

TEST_F(QualitySettingsTest, SetQualityLevelIsClampedToTheList) {
    // Six levels make 0 to 5 the valid range, so 6 becomes 5 and -1 becomes 0, without an error.
    const std::pair<int, int> cases[] = {{0, 0},  {3, 3},       {5, 5},      {6, 5},
                                         {-1, 0}, {INT_MAX, 5}, {INT_MIN, 0}};
    for (auto [asked, got] : cases) {
        SCOPED_TRACE(asked);
        // The second argument varies with the case and must not affect the level.
        QualitySettings::SetQualityLevel(asked, asked % 2 == 0);
        EXPECT_EQ(QualitySettings::GetQualityLevel(), got);
    }
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(QualitySettingsTest, AShorterListClampsTheLevelInUse) {
    QualitySettings::SetQualityLevel(5);
    // Level 5 drops to 1, the last index of the new list, without another SetQualityLevel call.
    QualitySettings::SetNames({"Fast", "Fancy"});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    QualitySettings::SetQualityLevel(4);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST_F(QualitySettingsTest, AnEmptyListIsRefused) {
    QualitySettings::SetQualityLevel(4);
    QualitySettings::SetNames({});
    EXPECT_EQ(QualitySettings::names(), names);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "QualitySettings needs at least one level; the list is unchanged"));
}

TEST(ScreenTest, HeadlessDefaultsAndRefusedSizes) {
    Debug::Capture log;
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Screen::fullScreen());
    EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);

    Screen::SetResolution(1920, 1080, true);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_TRUE(Screen::fullScreen());
    Screen::SetResolution(0, 600, false);
    // One bad side refuses the whole call, so the valid width of 800 isn't taken either.
    Screen::SetResolution(800, -1, false);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_TRUE(Screen::fullScreen());
    EXPECT_EQ(log.Errors(), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Screen.SetResolution refused 0x600"));
    Screen::SetResolution(1280, 720, false);
}

}  // namespace
