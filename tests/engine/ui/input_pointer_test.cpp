/*
 * Drives scripted mouse and touch input through whole frames and checks what reaches a button on a
 * canvas. The fixture builds the scene for each test, the test scripts input on the backend, and
 * world.Frame() carries it to the button's click listener. That listener and the watcher's Update
 * share one counter, which shows whether input was handled before Update ran.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/ScriptedInputBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

using engine::Vector2;

namespace {

/// Notes in Update whether the button had been clicked by then.
class ClickWatcher : public engine::Behaviour {
  public:
    int clicks = 0;
    int clicksSeenInUpdate = 0;
    // A click delivered after Update in the same frame would leave this copy at 0 while clicks is
    // already 1.
    void Update() override { clicksSeenInUpdate = clicks; }
};

class InputPointerTest : public testing_support::WorldTest {
  protected:
    InputPointerTest() {
        world.System<engine::UiSystem>().SetScreenSize({1000, 500});
        engine::GameObject* root = engine::GameObject::Create("Canvas");
        root->AddComponent<engine::RectTransform>();
        root->AddComponent<engine::Canvas>();
        engine::GameObject* object = engine::GameObject::Create("Button", root->transform());
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 100});
        object->AddComponent<engine::Image>();
        button = object->AddComponent<engine::Button>();
        watcher = object->AddComponent<ClickWatcher>();
        button->onClick.AddListener([this] { ++watcher->clicks; });
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    }
    // Default member initialisers run before the constructor body, so the scripted backend is
    // installed before the scene is built.
    engine::ScriptedInputBackend& input = engine::InstallScriptedInput(world);
    engine::Button* button = nullptr;
    ClickWatcher* watcher = nullptr;
    static constexpr Vector2 kCentre{500, 250};
};

TEST_F(InputPointerTest, MouseClickIsRoutedBeforeTheFramesUpdate) {
    input.MouseMove(kCentre);
    input.MouseDown(0, kCentre);
    world.Frame();
    EXPECT_TRUE(button->IsPressed());
    input.MouseUp(0, kCentre);
    world.Frame();
    EXPECT_EQ(watcher->clicks, 1);
    EXPECT_EQ(watcher->clicksSeenInUpdate, 1);
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), button->gameObject());
}

TEST_F(InputPointerTest, FingersTakeThePlaceOfTheMouse) {
    input.ConnectTouchscreen();
    // (5, 5) lies outside the button, which spans x 400 to 600 and y 200 to 300, so the hit below
    // has to come from the finger.
    input.MouseMove({5, 5});
    input.TouchBegin(2, kCentre);
    world.Frame();
    EXPECT_TRUE(engine::EventSystem::current()->IsPointerOverGameObject(2));
    input.TouchEnd(2, kCentre);
    world.Frame();
    EXPECT_EQ(watcher->clicks, 1);
    world.Frame();
    EXPECT_FALSE(engine::EventSystem::current()->IsPointerOverGameObject(2));
}

}  // namespace
