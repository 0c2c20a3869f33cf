/*
 * Keeps the process-wide list of named input axes and builds the default set. The list lives in a
 * registry created on first use, and each call to Add, Remove or Reset raises its version.
 * InputSystem compares that version at the start of an input update and rebuilds its own axis
 * state when it differs, so a change shows from the next update on.
 */
#include "engine/input/InputAxis.h"

#include <algorithm>

namespace engine {

namespace {

InputAxis Buttons(std::string name, KeyCode negative, KeyCode positive, KeyCode altNegative,
                  KeyCode altPositive) {
    InputAxis axis;
    axis.name = std::move(name);
    axis.negativeButton = negative;
    axis.positiveButton = positive;
    axis.altNegativeButton = altNegative;
    axis.altPositiveButton = altPositive;
    return axis;
}

/// A button read as an axis that snaps to 1 and back (fire, jump, submit).
InputAxis Button(std::string name, KeyCode positive, KeyCode altPositive = KeyCode::None) {
    InputAxis axis = Buttons(std::move(name), KeyCode::None, positive, KeyCode::None, altPositive);
    // With a frame of 0.016 s the allowed step is 16, so the value reaches 0 or 1 within one
    // update.
    axis.gravity = 1000.0f;
    axis.sensitivity = 1000.0f;
    return axis;
}

// Index 0 reads horizontal motion, 1 vertical motion and 2 vertical scroll. Readings are scaled by
// 0.1, so a motion of 10 gives 1.
InputAxis Mouse(std::string name, int index) {
    InputAxis axis;
    axis.name = std::move(name);
    axis.type = InputAxis::Type::MouseMovement;
    axis.axis = index;
    axis.gravity = 0.0f;
    axis.dead = 0.0f;
    axis.sensitivity = 0.1f;
    axis.snap = false;
    return axis;
}

InputAxis Stick(std::string name, int index) {
    InputAxis axis;
    axis.name = std::move(name);
    axis.type = InputAxis::Type::JoystickAxis;
    axis.axis = index;
    axis.gravity = 0.0f;
    // Readings below 0.19 count as zero when the axis is read; larger ones are not rescaled, so
    // 0.5 stays 0.5.
    axis.dead = 0.19f;
    axis.sensitivity = 1.0f;
    axis.snap = false;
    return axis;
}

struct Registry {
    std::vector<InputAxis> axes = InputAxes::Defaults();
    int version = 0;
};

Registry& registry() {
    static Registry r;
    return r;
}

}  // namespace

// Entries that share a name are read together, which lets Horizontal follow both keys and stick.
std::vector<InputAxis> InputAxes::Defaults() {
    using K = KeyCode;
    return {
        Buttons("Horizontal", K::LeftArrow, K::RightArrow, K::A, K::D),
        Buttons("Vertical", K::DownArrow, K::UpArrow, K::S, K::W),
        Button("Fire1", K::LeftControl, K::Mouse0),
        Button("Fire2", K::LeftAlt, K::Mouse1),
        Button("Fire3", K::LeftShift, K::Mouse2),
        Button("Jump", K::Space),
        Mouse("Mouse X", 0),
        Mouse("Mouse Y", 1),
        Mouse("Mouse ScrollWheel", 2),
        Stick("Horizontal", 0),
        Stick("Vertical", 1),
        Button("Fire1", K::JoystickButton0),
        Button("Fire2", K::JoystickButton1),
        Button("Fire3", K::JoystickButton2),
        Button("Jump", K::JoystickButton3),
        Button("Submit", K::Return, K::KeypadEnter),
        Button("Submit", K::JoystickButton0),
        Button("Cancel", K::Escape, K::JoystickButton1),
    };
}

const std::vector<InputAxis>& InputAxes::All() {
    return registry().axes;
}

void InputAxes::Add(InputAxis axis) {
    registry().axes.push_back(std::move(axis));
    ++registry().version;
}

// Drops every entry of that name, so removing Horizontal takes out both its key and its stick
// entry. The version rises even when nothing matched.
void InputAxes::Remove(std::string_view name) {
    std::erase_if(registry().axes, [&](const InputAxis& a) { return a.name == name; });
    ++registry().version;
}

void InputAxes::Reset() {
    registry().axes = Defaults();
    ++registry().version;
}

int InputAxes::version() {
    return registry().version;
}

}  // namespace engine
