/*
 * Models input devices as sets of controls and turns raw readings into control values. The base
 * constructor creates the controls from the layout table, and the keyboard, mouse and gamepad look
 * up the ones they need once and keep the pointers. Their setters write a reading to its control
 * and to the controls derived from it, such as stick directions, the dpad vector and the scroll
 * parts, so these stay in step. Mouse motion accumulates until ClearFrameMotion, which has to run
 * before a frame's events.
 */
#include "engine/input/InputDevice.h"

#include <algorithm>
#include <cmath>

#include "KeyTable.h"
#include "Layouts.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"

namespace engine {

InputDevice::InputDevice(std::string layout, int slot)
    : layout_(std::move(layout)),
      name_(slot > 0 ? layout_ + std::to_string(slot) : layout_),
      slot_(slot) {
    // A parent is searched among the controls made so far, so the table must list dpad before
    // dpad/up, or the part gets no parent.
    for (const auto& def : detail::ControlsOf(layout_)) {
        const size_t slash = def.path.rfind('/');
        InputControl* parent =
            slash == std::string_view::npos ? nullptr : TryGetControl(def.path.substr(0, slash));
        controls_.push_back(std::make_unique<InputControl>(
            *this, parent, std::string(def.path), std::string(def.displayName),
            std::string(def.shortDisplayName), std::string(def.layout), def.flags));
    }
}

InputControl* InputDevice::TryGetControl(std::string_view path) const {
    for (const auto& control : controls_)
        if (detail::EqualsIgnoreCase(control->path(), path)) return control.get();
    return nullptr;
}

void InputDevice::BeginFrame() {
    for (const auto& control : controls_) control->BeginFrame();
}

InputControl& InputDevice::Control(std::string_view path) const {
    // Only called with paths of the device's own layout table.
    return *TryGetControl(path);
}

// --- Keyboard ---

Keyboard::Keyboard() : InputDevice("Keyboard", 0) {
    for (const auto& key : detail::kKeys)
        if (!key.control.empty()) keys_[static_cast<int>(key.code)] = &Control(key.control);
}

Keyboard* Keyboard::current() {
    InputSystem* system = InputSystem::Current();
    return system ? &system->keyboard() : nullptr;
}

InputControl* Keyboard::key(KeyCode code) const {
    const int i = static_cast<int>(code);
    return i >= 0 && i < kKeyCodeCount ? keys_[i] : nullptr;
}

void Keyboard::SetKey(KeyCode code, bool down) {
    if (InputControl* control = key(code)) control->SetValue(down ? 1.0f : 0.0f);
}

// --- Mouse ---

Mouse::Mouse()
    : InputDevice("Mouse", 0),
      position_(&Control("position")),
      delta_(&Control("delta")),
      scroll_(&Control("scroll")),
      scrollX_(&Control("scroll/x")),
      scrollY_(&Control("scroll/y")),
      buttons_{&Control("leftButton"), &Control("rightButton"), &Control("middleButton"),
               &Control("backButton"), &Control("forwardButton")} {}

Mouse* Mouse::current() {
    InputSystem* system = InputSystem::Current();
    return system ? &system->mouse() : nullptr;
}

// Indices past the fifth button yield null, and SetButton then leaves the controls alone.
InputControl* Mouse::button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[index] : nullptr;
}

void Mouse::SetPosition(Vector2 position) {
    // Adds to the delta so that several moves in one frame sum up: 10 to 14 to 20 gives 4, then
    // 10. It must run before the old position is overwritten.
    delta_->SetVector(delta_->ReadVector2() + (position - position_->ReadVector2()));
    position_->SetVector(position);
}

void Mouse::SetButton(int index, bool down) {
    if (InputControl* control = button(index)) control->SetValue(down ? 1.0f : 0.0f);
}

void Mouse::AddScroll(Vector2 notches) {
    const Vector2 total = scroll_->ReadVector2() + notches;
    scroll_->SetVector(total);
    scrollX_->SetValue(total.x);
    scrollY_->SetValue(total.y);
}

void Mouse::ClearFrameMotion() {
    delta_->SetVector(Vector2::zero());
    scroll_->SetVector(Vector2::zero());
    scrollX_->SetValue(0.0f);
    scrollY_->SetValue(0.0f);
}

// --- Gamepad ---

Gamepad::Gamepad(std::string layout, int slot)
    : InputDevice(std::move(layout), slot), dpad_(&Control("dpad")) {
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        buttons_[b] = &Control(GamepadButtonName(static_cast<GamepadButton>(b)));
    sticks_ = {&Control("leftStick"), &Control("rightStick")};
    for (int stick = 0; stick < 2; ++stick) {
        const std::string& path = sticks_[stick]->path();
        // The order of these names fixes the indices that UpdateStick writes: x, y, up, down,
        // left, right.
        int part = 0;
        for (const char* name : {"/x", "/y", "/up", "/down", "/left", "/right"})
            stickParts_[stick][part++] = &Control(path + name);
    }
    triggers_ = {&Control("leftTrigger"), &Control("rightTrigger")};
}

Gamepad* Gamepad::current() {
    InputSystem* system = InputSystem::Current();
    return system ? system->gamepad() : nullptr;
}

// Clamps because a reference must be returned: -1 gives the first button, a value past the end the
// last.
InputControl& Gamepad::button(GamepadButton button) const {
    const int b =
        std::clamp(static_cast<int>(button), 0, static_cast<int>(GamepadButton::Count) - 1);
    return *buttons_[b];
}

// Gives the clamped reading without the stick dead zone; an axis out of range reads 0.
float Gamepad::axisRaw(GamepadAxis axis) const {
    const int a = static_cast<int>(axis);
    return a >= 0 && a < static_cast<int>(raw_.size()) ? raw_[a] : 0.0f;
}

void Gamepad::SetButton(GamepadButton button, bool down) {
    const int b = static_cast<int>(button);
    if (b < 0 || b >= static_cast<int>(GamepadButton::Count)) return;
    buttons_[b]->SetValue(down ? 1.0f : 0.0f);
    // The four dpad buttons come last in the enum, so this test covers them all; a button added
    // after them would also pass it.
    if (button >= GamepadButton::DpadUp) UpdateDpad();
}

void Gamepad::SetAxis(GamepadAxis axis, float value) {
    const int a = static_cast<int>(axis);
    // NaN would pass through clamp into the stick vector, so non-finite values are dropped and the
    // last reading stands.
    if (a < 0 || a >= static_cast<int>(GamepadAxis::Count) || !std::isfinite(value)) return;
    if (axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger) {
        raw_[a] = std::clamp(value, 0.0f, 1.0f);
        triggers_[axis == GamepadAxis::LeftTrigger ? 0 : 1]->SetValue(raw_[a]);
        return;
    }
    raw_[a] = std::clamp(value, -1.0f, 1.0f);
    // Axes 0 and 1 belong to the left stick, 2 and 3 to the right.
    UpdateStick(a / 2);
}

// Applies a radial dead zone that keeps the direction: a length at or below the minimum gives 0,
// at or above the maximum gives 1, and halfway between gives 0.5.
void Gamepad::UpdateStick(int stick) {
    const Vector2 raw(raw_[stick * 2], raw_[stick * 2 + 1]);
    const float length = raw.magnitude();
    Vector2 v;
    if (length >= kStickDeadZoneMin) {
        const float scaled = (std::min(length, kStickDeadZoneMax) - kStickDeadZoneMin) /
                             (kStickDeadZoneMax - kStickDeadZoneMin);
        v = raw / length * scaled;
    }
    sticks_[stick]->SetVector(v);
    const auto& parts = stickParts_[stick];
    parts[0]->SetValue(v.x);
    parts[1]->SetValue(v.y);
    // The direction parts are never negative: y = -0.6 reads 0 on up and 0.6 on down.
    parts[2]->SetValue(std::max(v.y, 0.0f));
    parts[3]->SetValue(std::max(-v.y, 0.0f));
    parts[4]->SetValue(std::max(-v.x, 0.0f));
    parts[5]->SetValue(std::max(v.x, 0.0f));
}

void Gamepad::UpdateDpad() {
    auto held = [&](GamepadButton b) { return buttons_[static_cast<int>(b)]->ReadValue(); };
    const Vector2 v(held(GamepadButton::DpadRight) - held(GamepadButton::DpadLeft),
                    held(GamepadButton::DpadUp) - held(GamepadButton::DpadDown));
    // Right and up together give (1, 1), scaled to about (0.71, 0.71) so a diagonal is no longer
    // than a single direction. Opposite buttons cancel to 0.
    dpad_->SetVector(v.sqrMagnitude() > 1.0f ? v.normalized() : v);
}

// --- Accelerometer ---

Accelerometer::Accelerometer() : InputDevice("Accelerometer", 0) {
    // Reads zero until it is enabled; SetAcceleration still stores values meanwhile, so the latest
    // one shows at once on enabling.
    SetEnabled(false);
}

Accelerometer* Accelerometer::current() {
    InputSystem* system = InputSystem::Current();
    return system ? system->accelerometer() : nullptr;
}

Vector3 Accelerometer::acceleration() const {
    return enabled() ? value_ : Vector3::zero();
}

void Accelerometer::SetAcceleration(Vector3 g) {
    value_ = g;
}

}  // namespace engine
