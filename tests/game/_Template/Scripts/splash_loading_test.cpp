/*
 * Checks the launcher: on its first frame it applies the stored graphics level, then it fills a
 * bar over loadingTimeDelay seconds and loads scene 1. The scene's builder notes the time it ran,
 * which tells the tests whether and when the menus were loaded.
 */
#include "MenuWorldTest.h"
#include "_Template/Scripts/SplashLoading.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/QualitySettings.h"

using namespace engine;

namespace {

class LauncherTest : public menu_test::MenuWorldTest {
  protected:
    void SetUp() override {
        MenuWorldTest::SetUp();
        // The quality level is global state, so it is kept here and put back in TearDown().
        quality = QualitySettings::GetQualityLevel();
        QualitySettings::SetNames({"Low", "Medium", "High", "Ultra"});
        // Starting from 0 makes the later levels 2 and 3 visible as changes.
        QualitySettings::SetQualityLevel(0);
        SceneManager::AddScene(1, "Menus", [this] { menusAt = Time::time(); });
    }
    void TearDown() override {
        QualitySettings::SetQualityLevel(quality);
        MenuWorldTest::TearDown();
    }
    SplashLoading* MakeLauncher() {
        BuildScope scope;
        GameObject* object = GameObject::Create("Splash");
        auto* splash = object->AddComponent<SplashLoading>();
        splash->loading = GameObject::Create("Bar", object->transform())->AddComponent<Image>();
        splash->loadingTimeDelay = 3.0f;
        return splash;
    }
    int quality = 0;
    // Negative until the menus are loaded.
    float menusAt = -1.0f;
};

TEST_F(LauncherTest, AppliesTheStoredQualityAndLoadsTheMenusWhenTheBarIsFull) {
    SplashLoading* splash = MakeLauncher();
    world.Frame();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);  // nothing stored: level 2
    EXPECT_FLOAT_EQ(splash->loading->fillAmount(), 0.0f);
    world.RunFor(1.5f);
    EXPECT_GT(splash->loading->fillAmount(), 0.0f);
    EXPECT_LT(menusAt, 0.0f);
    // 1.5 + 1.6 = 3.1 seconds, just past the delay of 3.
    world.RunFor(1.6f);
    EXPECT_GE(menusAt, 3.0f);
}

TEST_F(LauncherTest, AStoredQualityLevelIsApplied) {
    profile->SetSelectedGraphics(3);
    MakeLauncher();
    world.Frame();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
}

}  // namespace
