#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/KeyCode.h"

namespace engine {

/// Gamepad buttons; the first ten are JoystickButton0..9 of the classic input.
enum class GamepadButton {
    South,
    East,
    West,
    North,
    LeftShoulder,
    RightShoulder,
    Select,
    Start,
    LeftStickPress,
    RightStickPress,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
    Count
};
/// Gamepad axes: sticks -1..1 with up and right positive, triggers 0..1.
enum class GamepadAxis {
    LeftStickX,
    LeftStickY,
    RightStickX,
    RightStickY,
    LeftTrigger,
    RightTrigger,
    Count
};

enum class InputEventType {
    KeyDown,
    KeyUp,
    MouseMove,        ///< position
    MouseButtonDown,  ///< index: 0 left, 1 right, 2 middle, 3 back, 4 forward
    MouseButtonUp,
    MouseScroll,  ///< delta: wheel notches, y up positive
    TouchBegin,   ///< index: finger id; position
    TouchMove,
    TouchEnd,
    TouchCancel,
    TouchscreenConnect,
    GamepadConnect,  ///< index: the pad's slot; layout: "Gamepad" or one derived from it
    GamepadDisconnect,
    GamepadButtonDown,  ///< index: slot; button
    GamepadButtonUp,
    GamepadAxisMove,  ///< index: slot; axis; value
    AccelerometerConnect,
    Acceleration,  ///< acceleration, in g
};

/// One thing a device did, as a backend reports it. Positions are screen pixels with the origin
/// at the bottom-left corner, whatever the platform's own convention.
struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    KeyCode key = KeyCode::None;
    int index = 0;
    Vector2 position;
    Vector2 delta;
    GamepadButton button = GamepadButton::South;
    GamepadAxis axis = GamepadAxis::LeftStickX;
    float value = 0.0f;
    Vector3 acceleration;
    std::string layout;
};

std::optional<InputEventType> ParseInputEventType(std::string_view name);
/// The control name of a button on the gamepad layout, e.g. "buttonSouth", "dpad/up".
std::string_view GamepadButtonName(GamepadButton button);
std::optional<GamepadButton> ParseGamepadButton(std::string_view name);
/// "leftStickX", "leftStickY", "rightStickX", "rightStickY", "leftTrigger", "rightTrigger".
std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name);

}  // namespace engine
