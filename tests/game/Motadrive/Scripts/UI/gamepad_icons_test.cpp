/*
 * Checks how a gamepad binding is turned into a picture, first in the lookup alone and then on a
 * rebind widget. Every sprite is named after its pad and field, so a test can tell by name which
 * one was chosen. On the widget, the device part of the binding path picks the pad's set and the
 * rest picks the sprite, and the picture then replaces the text. Keys and controls without a
 * picture fall back to the text. The icons component takes part only while its group is active.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../ControlsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputAction.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/UI/MOTA_GamepadIcons.h"
#include "Motadrive/Scripts/UI/MOTA_UI_RebindInput.h"

using namespace engine;
using controls_test::ControlsTest;
using Icons = MOTA_GamepadIcons::GamepadIcons;

namespace {

/// Pictures named after their field, for both pad kinds.
void Name(Icons& icons, const std::string& pad) {
    // Pointers to members let one loop fill all the fields. With the pad "letter", the field
    // buttonSouth gets a sprite named "letter/buttonSouth", so the two pads never share a name.
    const std::pair<const char*, std::shared_ptr<Sprite> Icons::*> fields[] = {
        {"buttonSouth", &Icons::buttonSouth},
        {"buttonNorth", &Icons::buttonNorth},
        {"buttonEast", &Icons::buttonEast},
        {"buttonWest", &Icons::buttonWest},
        {"startButton", &Icons::startButton},
        {"selectButton", &Icons::selectButton},
        {"leftTrigger", &Icons::leftTrigger},
        {"rightTrigger", &Icons::rightTrigger},
        {"leftShoulder", &Icons::leftShoulder},
        {"rightShoulder", &Icons::rightShoulder},
        {"dpad", &Icons::dpad},
        {"dpadUp", &Icons::dpadUp},
        {"dpadDown", &Icons::dpadDown},
        {"dpadLeft", &Icons::dpadLeft},
        {"dpadRight", &Icons::dpadRight},
        {"leftStick", &Icons::leftStick},
        {"rightStick", &Icons::rightStick},
        {"leftStickPress", &Icons::leftStickPress},
        {"rightStickPress", &Icons::rightStickPress},
    };
    for (const auto& [name, field] : fields)
        icons.*field = Sprite::Create(pad + "/" + name, "", {0.0f, 0.0f, 8.0f, 8.0f});
}

// A missing sprite becomes "none", so a failed lookup shows up as a readable mismatch and not as a
// null dereference.
std::string NameOf(const std::shared_ptr<Sprite>& sprite) {
    return sprite ? sprite->name : std::string("none");
}

using GamepadIconsTest = testing_support::WorldTest;

TEST_F(GamepadIconsTest, EachControlPathFindsItsPicture) {
    Icons icons;
    Name(icons, "pad");
    // Path on the left, field on the right. They differ in places: "start" leads to startButton,
    // "dpad/up" to dpadUp, and a trigger shares its picture with its button form.
    const std::pair<const char*, const char*> cases[] = {
        {"buttonSouth", "buttonSouth"},
        {"buttonNorth", "buttonNorth"},
        {"buttonEast", "buttonEast"},
        {"buttonWest", "buttonWest"},
        {"start", "startButton"},
        {"select", "selectButton"},
        {"leftTrigger", "leftTrigger"},
        {"leftTriggerButton", "leftTrigger"},
        {"rightTrigger", "rightTrigger"},
        {"rightTriggerButton", "rightTrigger"},
        {"leftShoulder", "leftShoulder"},
        {"rightShoulder", "rightShoulder"},
        {"dpad", "dpad"},
        {"dpad/up", "dpadUp"},
        {"dpad/down", "dpadDown"},
        {"dpad/left", "dpadLeft"},
        {"dpad/right", "dpadRight"},
        {"leftStick", "leftStick"},
        {"rightStick", "rightStick"},
        {"leftStickPress", "leftStickPress"},
        {"rightStickPress", "rightStickPress"},
    };
    for (const auto& [path, field] : cases)
        EXPECT_EQ(NameOf(icons.GetSprite(path)), std::string("pad/") + field) << path;
    // The lookup needs the exact path: a stick's axis, a field name used as a path, an empty path
    // and a partial name all give null.
    for (const char* other : {"leftStick/x", "startButton", "", "trigger"})
        EXPECT_EQ(icons.GetSprite(other), nullptr) << other;
}

/// A group with the icons component over one rebind widget whose binding text sits on a button
/// beside its picture, as the rebinding panel builds it.
class GamepadIconsWidgetTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        handbrake = MOTA_InputActions::Instance()->inputActions->FindAction("Vehicle/Handbrake");
        // A fatal failure in SetUp keeps the test body from running, so Show() never uses a null
        // action.
        ASSERT_NE(handbrake, nullptr);
        group = GameObject::Create("Bindings");
        icons = group->AddComponent<MOTA_GamepadIcons>();
        Name(icons->letterPad, "letter");
        Name(icons->shapePad, "shape");
        // The group goes inactive before the widget is added below it, so a test decides when the
        // icons attach and can look at the widget before and after.
        group->SetActive(false);
        GameObject* button = GameObject::Create("Binding", group->transform());
        text = GameObject::Create("Text", button->transform())->AddComponent<Text>();
        // The component finds the picture by this object name beside the text, so changing it here
        // breaks the lookup.
        image = GameObject::Create("ActionBindingIcon", button->transform())->AddComponent<Image>();
        widget = button->AddComponent<MOTA_UI_RebindInput>();
        widget->m_Action = handbrake;
        widget->m_BindingText = text;
    }
    // Selects a binding by its position: 0 is the keyboard key and 1 the gamepad button. The index
    // is not checked, so it must exist in the action.
    void Show(int binding) { widget->SetBindingId(handbrake->bindings()[binding].id.ToString()); }

    InputAction* handbrake = nullptr;
    GameObject* group = nullptr;
    MOTA_GamepadIcons* icons = nullptr;
    Text* text = nullptr;
    Image* image = nullptr;
    MOTA_UI_RebindInput* widget = nullptr;
};

TEST_F(GamepadIconsWidgetTest, PadBindingsShowTheirPadsPictureAndKeysTheirText) {
    Show(1);  // "<Gamepad>/buttonSouth", before the icons are attached
    EXPECT_TRUE(text->gameObject()->activeSelf());
    group->SetActive(true);  // attaches to the widget below, inactive or not, and refreshes it
    EXPECT_FALSE(text->gameObject()->activeSelf());
    ASSERT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(NameOf(image->sprite), "letter/buttonSouth");

    // Only the path of binding 1 is overridden and its id stays the same, so the widget keeps
    // pointing at it. The other device name must switch the picture to the shape set.
    handbrake->ApplyBindingOverride(1, "<ShapePadGamepadHID>/buttonEast");
    widget->UpdateBindingDisplay();
    EXPECT_EQ(NameOf(image->sprite), "shape/buttonEast");

    handbrake->ApplyBindingOverride(1, "<Gamepad>/leftStick/x");  // a control without a picture
    widget->UpdateBindingDisplay();
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_FALSE(image->gameObject()->activeSelf());

    // Goes back to the original button, so the picture is showing again and the step to the
    // keyboard key really has to hide it.
    handbrake->RemoveBindingOverride(1);
    widget->UpdateBindingDisplay();
    EXPECT_FALSE(text->gameObject()->activeSelf());
    Show(0);  // "<Keyboard>/space": the text comes back
    EXPECT_TRUE(text->gameObject()->activeSelf());
    EXPECT_FALSE(image->gameObject()->activeSelf());
    EXPECT_FALSE(text->text().empty());
}

TEST_F(GamepadIconsWidgetTest, ABindingWithoutItsPictureSlotIsAnErrorLine) {
    // Renamed before the group is activated, so the lookup already fails when the icons attach.
    // The text must then stay visible, or the binding would show nothing.
    image->gameObject()->name = "Icon";
    Show(1);
    group->SetActive(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "MOTA_GamepadIcons: the binding of Binding has no ActionBindingIcon "
                             "image beside its text"));
    EXPECT_TRUE(text->gameObject()->activeSelf());
    group->SetActive(false);  // a disabled group no longer hears the widget
    // Drops the error from the first part, so the count below covers only the refresh made while
    // the group is inactive.
    log.sink().Clear();
    widget->UpdateBindingDisplay();
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
