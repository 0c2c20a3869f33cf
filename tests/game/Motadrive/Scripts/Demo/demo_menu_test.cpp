/*
 * Checks that the demo menu survives scene loads and that its panels match the scene being shown.
 * The fixture replaces the global scene list with its own, registers three small scenes and loads
 * the hub, whose build step creates the menu. Most tests then choose a demo on the selector, click
 * it and run frames, because the load completes on a frame after the click. The credits text is
 * tested apart from the menu, on an object of its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Demo/MOTA_DemoAIO.h"
#include "Motadrive/Scripts/Demo/MOTA_DemoScenes.h"
#include "Motadrive/Scripts/Demo/MOTA_UI_CreditsText.h"
#include "Motadrive/Scripts/Demo/MOTA_UI_SceneSelector.h"

using namespace engine;
using Demo = MOTA_UI_SceneSelector::DemoScene;

namespace {

/// Two demo scenes and a hub that builds the menu each time it loads; the demo scenes asset
/// names the hub, the city and the transport demo and leaves the others without a scene.
class DemoMenuTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        saved = MOTA_DemoScenes::instance;
        auto scenes = std::make_shared<MOTA_DemoScenes>();
        // These paths must equal the names passed to AddScene below, since a demo is found by its
        // scene name.
        scenes->path_city_AIO = "Hub";
        scenes->path_demo_City = "City";
        scenes->path_demo_Transport = "Transport";
        MOTA_DemoScenes::instance = scenes;
        // The builder runs on each load of the hub, not on registration. It captures the fixture,
        // which therefore has to outlive every load.
        SceneManager::AddScene(0, "Hub", [this] { BuildMenu(); });
        SceneManager::AddScene(1, "City", [] { GameObject::Create("City Ground"); });
        SceneManager::AddScene(2, "Transport", [] { GameObject::Create("Transport Ground"); });
        SceneManager::LoadScene(0);
        world.Frame();
        // Read only after the frame, when the hub has been loaded and its menu built.
        menu = MOTA_DemoAIO::Instance();
    }
    void TearDown() override { MOTA_DemoScenes::instance = saved; }

    void BuildMenu() {
        GameObject* root = GameObject::Create("MOTA_DemoAIO");
        auto* built = root->AddComponent<MOTA_DemoAIO>();
        // The flag is the state the part starts in. Together the calls below give the look of the
        // hub: list and credits shown, loading panel and back button hidden.
        auto part = [root](const char* name, bool shown) {
            GameObject* object = GameObject::Create(name, root->transform());
            object->SetActive(shown);
            return object;
        };
        built->loading = part("Loading", false);
        built->content = part("Content", true);
        built->credits = part("Credits", true);
        built->back = part("Back", false);
        auto* builtSelector = part("Selector", true)->AddComponent<MOTA_UI_SceneSelector>();
        // A second hub load builds another menu that does not stay. Overwriting the pointer then
        // would leave the tests clicking a selector that goes away with it.
        if (!selector) selector = builtSelector;  // the kept menu's
        ++menusBuilt;
    }
    std::string ActiveScene() const { return SceneManager::GetActiveScene()->name(); }

    std::shared_ptr<MOTA_DemoScenes> saved;
    MOTA_DemoAIO* menu = nullptr;
    MOTA_UI_SceneSelector* selector = nullptr;
    int menusBuilt = 0;
};

TEST_F(DemoMenuTest, ASelectorLoadsItsDemoBehindTheLoadingPanelAndTheMenuFollows) {
    ASSERT_NE(menu, nullptr);
    selector->demoScene = Demo::Transport;
    selector->OnClick();
    // No frame has run since the click, so these checks see the panels as OnClick itself left
    // them.
    EXPECT_TRUE(menu->loading->activeSelf()) << "shown while the scene loads";
    EXPECT_FALSE(menu->content->activeSelf());
    EXPECT_FALSE(menu->credits->activeSelf());
    EXPECT_TRUE(menu->back->activeSelf());
    world.Frame();
    EXPECT_EQ(ActiveScene(), "Transport");
    EXPECT_FALSE(menu->loading->activeSelf()) << "gone once the scene stands";
    EXPECT_EQ(MOTA_DemoAIO::Instance(), menu) << "kept across the load";

    // Back to the hub: its new menu gives way to the kept one, which shows its list again.
    selector->demoScene = Demo::AIO;
    selector->OnClick();
    // One frame was enough for the load above; a second one runs here before the menus are
    // counted.
    world.RunFrames(2);
    EXPECT_EQ(ActiveScene(), "Hub");
    // One menu was built in SetUp and one on this return, yet only one is found below.
    EXPECT_EQ(menusBuilt, 2);
    EXPECT_EQ(Object::FindObjectsOfType<MOTA_DemoAIO>().size(), 1u);
    EXPECT_EQ(MOTA_DemoAIO::Instance(), menu);
    EXPECT_TRUE(menu->content->activeSelf());
    EXPECT_TRUE(menu->credits->activeSelf());
    EXPECT_FALSE(menu->back->activeSelf());
}

TEST_F(DemoMenuTest, ADemoWithoutASceneIsAnErrorLineAndLeavesTheMenuAsItWas) {
    // SetUp gives neither demo a path, so there is nothing to load and the panels must keep the
    // state BuildMenu gave them.
    for (Demo demo : {Demo::Damage, Demo::BlankAPI}) {
        selector->demoScene = demo;
        selector->OnClick();
        world.Frame();
        EXPECT_EQ(ActiveScene(), "Hub");
        EXPECT_FALSE(menu->loading->activeSelf()) << "no loading panel that never goes";
        EXPECT_TRUE(menu->content->activeSelf());
        EXPECT_FALSE(menu->back->activeSelf());
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "Scene '' couldn't be loaded because it has not "
                             "been added to the build settings"));
}

TEST_F(DemoMenuTest, TheCreditsTextIsWrittenWhenEnabled) {
    GameObject* object = GameObject::Create("Credits");
    // Inactive while it is put together, so the component gets its text reference before it is
    // first enabled.
    object->SetActive(false);
    auto* text = object->AddComponent<Text>();
    object->AddComponent<MOTA_UI_CreditsText>()->text = text;
    EXPECT_EQ(text->text(), "");
    object->SetActive(true);
    const std::string written = text->text();
    // Two line breaks make three lines only because the last line has none after it.
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 2) << "three lines";
}

}  // namespace
