/*
 * Swaps the text of a gamepad binding for a button icon. While enabled, the component listens to
 * the rebind widgets among its children; a display update brings the device layout and control
 * path, the layout selects an icon set and GetSprite looks up the path in it. Where no icon is
 * found, the text is shown instead.
 */
#include "Motadrive/Scripts/UI/MOTA_GamepadIcons.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/UI/MOTA_UI_RebindInput.h"

using namespace engine;

std::shared_ptr<Sprite> MOTA_GamepadIcons::GamepadIcons::GetSprite(
    std::string_view controlPath) const {
    // Holds the addresses of the members, so building the table on each call copies no shared
    // pointers. Both spellings of a trigger lead to the same icon.
    const std::pair<std::string_view, const std::shared_ptr<Sprite>*> table[] = {
        {"buttonSouth", &buttonSouth},
        {"buttonNorth", &buttonNorth},
        {"buttonEast", &buttonEast},
        {"buttonWest", &buttonWest},
        {"start", &startButton},
        {"select", &selectButton},
        {"leftTrigger", &leftTrigger},
        {"leftTriggerButton", &leftTrigger},
        {"rightTrigger", &rightTrigger},
        {"rightTriggerButton", &rightTrigger},
        {"leftShoulder", &leftShoulder},
        {"rightShoulder", &rightShoulder},
        {"dpad", &dpad},
        {"dpad/up", &dpadUp},
        {"dpad/down", &dpadDown},
        {"dpad/left", &dpadLeft},
        {"dpad/right", &dpadRight},
        {"leftStick", &leftStick},
        {"rightStick", &rightStick},
        {"leftStickPress", &leftStickPress},
        {"rightStickPress", &rightStickPress},
    };
    // Whole paths are compared, so "dpad/up" does not fall back to "dpad"; a path without a row,
    // or with an unset sprite, gives null.
    for (const auto& [path, sprite] : table)
        if (path == controlPath) return *sprite;
    return nullptr;
}

void MOTA_GamepadIcons::OnEnable() {
    for (MOTA_UI_RebindInput* widget : GetComponentsInChildren<MOTA_UI_RebindInput>(true)) {
        // Once per widget however often this component is enabled.
        widget->updateBindingUIEvent().Remove(this, &MOTA_GamepadIcons::OnUpdateBindingDisplay);
        widget->updateBindingUIEvent().Add(this, &MOTA_GamepadIcons::OnUpdateBindingDisplay);
        // Comes after Add so that an update raised by this refresh already reaches the handler.
        widget->UpdateBindingDisplay();
    }
}

void MOTA_GamepadIcons::OnDisable() {
    for (MOTA_UI_RebindInput* widget : GetComponentsInChildren<MOTA_UI_RebindInput>(true))
        widget->updateBindingUIEvent().Remove(this, &MOTA_GamepadIcons::OnUpdateBindingDisplay);
}

void MOTA_GamepadIcons::OnUpdateBindingDisplay(MOTA_UI_RebindInput* component,
                                               const std::string& /*bindingDisplayString*/,
                                               const std::string& deviceLayoutName,
                                               const std::string& controlPath) {
    if (deviceLayoutName.empty() || controlPath.empty() || !component) return;
    std::shared_ptr<Sprite> icon;
    // Tested before "Gamepad": a layout based on both would otherwise get the letterPad icons.
    if (InputSystem::IsFirstLayoutBasedOnSecond(deviceLayoutName, "ShapePadGamepadHID"))
        icon = shapePad.GetSprite(controlPath);
    else if (InputSystem::IsFirstLayoutBasedOnSecond(deviceLayoutName, "Gamepad"))
        icon = letterPad.GetSprite(controlPath);

    TextBase* text = component->bindingText();
    Transform* holder = text ? text->transform()->parent() : nullptr;
    Transform* iconObject = holder ? holder->Find("ActionBindingIcon") : nullptr;
    Image* image = iconObject ? iconObject->gameObject()->GetComponent<Image>() : nullptr;
    if (!image) {
        Debug::LogError("MOTA_GamepadIcons: the binding of " + component->gameObject()->name +
                        " has no ActionBindingIcon image beside its text");
        return;
    }
    // Text and icon exclude each other. An icon hides the text; a layout outside both sets or an
    // unlisted path brings the text back and hides the image, which keeps its old sprite unseen.
    text->gameObject()->SetActive(!icon);
    if (icon) image->sprite = icon;
    image->gameObject()->SetActive(icon != nullptr);
}
