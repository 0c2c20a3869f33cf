#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class Sprite;
}

class MOTA_UI_RebindInput;

/// Shows a gamepad binding of the rebind widgets below it as the pad's picture of that control
/// instead of its text, with one set of pictures for pads whose face buttons carry letters and
/// one for pads whose face buttons carry shapes.
class MOTA_GamepadIcons : public MOTA_UIComponent {
  public:
    struct GamepadIcons {
        std::shared_ptr<engine::Sprite> buttonSouth;
        std::shared_ptr<engine::Sprite> buttonNorth;
        std::shared_ptr<engine::Sprite> buttonEast;
        std::shared_ptr<engine::Sprite> buttonWest;
        std::shared_ptr<engine::Sprite> startButton;
        std::shared_ptr<engine::Sprite> selectButton;
        std::shared_ptr<engine::Sprite> leftTrigger;
        std::shared_ptr<engine::Sprite> rightTrigger;
        std::shared_ptr<engine::Sprite> leftShoulder;
        std::shared_ptr<engine::Sprite> rightShoulder;
        std::shared_ptr<engine::Sprite> dpad;
        std::shared_ptr<engine::Sprite> dpadUp;
        std::shared_ptr<engine::Sprite> dpadDown;
        std::shared_ptr<engine::Sprite> dpadLeft;
        std::shared_ptr<engine::Sprite> dpadRight;
        std::shared_ptr<engine::Sprite> leftStick;
        std::shared_ptr<engine::Sprite> rightStick;
        std::shared_ptr<engine::Sprite> leftStickPress;
        std::shared_ptr<engine::Sprite> rightStickPress;

        /// The picture of the control at `controlPath` (as a pad layout names it, "buttonSouth",
        /// "dpad/up", "leftTriggerButton"…); none for any other path.
        std::shared_ptr<engine::Sprite> GetSprite(std::string_view controlPath) const;
    };

    GamepadIcons letterPad;
    GamepadIcons shapePad;

    /// Every rebind widget below, inactive ones included, reports its display to this
    /// component and refreshes it.
    void OnEnable() override;
    void OnDisable() override;

    /// With a picture for the control, the widget's binding text hides and its sibling image
    /// "ActionBindingIcon" shows the picture; without one, the text shows and the image hides.
    void OnUpdateBindingDisplay(MOTA_UI_RebindInput* component,
                                const std::string& bindingDisplayString,
                                const std::string& deviceLayoutName,
                                const std::string& controlPath);
};
