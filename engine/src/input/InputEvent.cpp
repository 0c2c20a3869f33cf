/*
 * Maps input event types, gamepad buttons and gamepad axes to or from their text names. Each table
 * is indexed by the enum value, so its order must follow the enum: Find scans a table and casts
 * the index back, and NameIn goes the other way.
 */
#include "engine/input/InputEvent.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, 18> kEventTypeNames = {
    "keyDown",
    "keyUp",
    "mouseMove",
    "mouseDown",
    "mouseUp",
    "scroll",
    "touchBegin",
    "touchMove",
    "touchEnd",
    "touchCancel",
    "touchscreenConnect",
    "gamepadConnect",
    "gamepadDisconnect",
    "gamepadButtonDown",
    "gamepadButtonUp",
    "gamepadAxis",
    "accelerometerConnect",
    "acceleration",
};
// Stops the build if the number of names and types drifts apart, though it cannot notice a swapped
// order.
static_assert(static_cast<size_t>(InputEventType::Acceleration) + 1 == kEventTypeNames.size());

// These names double as control paths, since Gamepad looks its buttons up by them.
constexpr std::array<std::string_view, static_cast<size_t>(GamepadButton::Count)> kButtonNames = {
    "buttonSouth",   "buttonEast", "buttonWest", "buttonNorth",    "leftShoulder",
    "rightShoulder", "select",     "start",      "leftStickPress", "rightStickPress",
    "dpad/up",       "dpad/down",  "dpad/left",  "dpad/right",
};

constexpr std::array<std::string_view, static_cast<size_t>(GamepadAxis::Count)> kAxisNames = {
    "leftStickX", "leftStickY", "rightStickX", "rightStickY", "leftTrigger", "rightTrigger",
};

template <class E, size_t N>
std::string_view NameIn(const std::array<std::string_view, N>& names, E value) {
    // A negative value becomes a huge index and so yields an empty name as well.
    const auto i = static_cast<size_t>(value);
    return i < N ? names[i] : std::string_view();
}

template <class E, size_t N>
std::optional<E> Find(const std::array<std::string_view, N>& names, std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace

std::optional<InputEventType> ParseInputEventType(std::string_view name) {
    return Find<InputEventType>(kEventTypeNames, name);
}
std::string_view GamepadButtonName(GamepadButton button) {
    return NameIn(kButtonNames, button);
}
std::optional<GamepadButton> ParseGamepadButton(std::string_view name) {
    return Find<GamepadButton>(kButtonNames, name);
}
std::optional<GamepadAxis> ParseGamepadAxis(std::string_view name) {
    return Find<GamepadAxis>(kAxisNames, name);
}

}  // namespace engine
