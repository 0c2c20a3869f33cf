/*
 * Answers polled questions about keys, axes, buttons, mouse, touches and the accelerometer by
 * passing them to the current InputSystem. The system is fetched again on each call, so no pointer
 * to it is kept between calls. With no current system the queries give false, zero or a default
 * Touch rather than failing. The mouse button queries take a second route: they turn the number
 * into a KeyCode and go through the key queries, so both share one state.
 */
#include "engine/input/Input.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/input/InputSystem.h"

namespace engine {

using Edge = InputSystem::Edge;

bool Input::GetKey(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    InputSystem* s = InputSystem::Current();
    return s && s->GetKeyUp(key);
}
bool Input::anyKey() {
    InputSystem* s = InputSystem::Current();
    return s && s->anyKey();
}
bool Input::anyKeyDown() {
    InputSystem* s = InputSystem::Current();
    return s && s->anyKeyDown();
}

float Input::GetAxis(std::string_view axisName) {
    InputSystem* s = InputSystem::Current();
    return s ? s->GetAxis(axisName, false) : 0.0f;
}
float Input::GetAxisRaw(std::string_view axisName) {
    InputSystem* s = InputSystem::Current();
    return s ? s->GetAxis(axisName, true) : 0.0f;
}
float Input::GetAxis(const InputAxisHandle& axis) {
    InputSystem* s = InputSystem::Current();
    return s ? s->GetAxis(axis, false) : 0.0f;
}
float Input::GetAxisRaw(const InputAxisHandle& axis) {
    InputSystem* s = InputSystem::Current();
    return s ? s->GetAxis(axis, true) : 0.0f;
}
bool Input::GetButton(std::string_view buttonName) {
    InputSystem* s = InputSystem::Current();
    return s && s->GetButton(buttonName, Edge::Held);
}
bool Input::GetButtonDown(std::string_view buttonName) {
    InputSystem* s = InputSystem::Current();
    return s && s->GetButton(buttonName, Edge::Down);
}
bool Input::GetButtonUp(std::string_view buttonName) {
    InputSystem* s = InputSystem::Current();
    return s && s->GetButton(buttonName, Edge::Up);
}

Vector3 Input::mousePosition() {
    InputSystem* s = InputSystem::Current();
    return s ? Vector3(s->mouse().position()) : Vector3::zero();
}

namespace {
// Adds the button number to Mouse0, so Mouse0 to Mouse6 must stay consecutive in KeyCode: button 2
// becomes Mouse0 + 2. Numbers outside 0 to 6, such as -1 or 7, become None, which keeps a bad
// number from landing on an unrelated key.
KeyCode MouseKey(int button) {
    return button >= 0 && button <= 6
               ? static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button)
               : KeyCode::None;
}
}  // namespace

bool Input::GetMouseButton(int button) {
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}
Vector2 Input::mouseScrollDelta() {
    InputSystem* s = InputSystem::Current();
    return s ? s->mouse().scroll() : Vector2::zero();
}

bool Input::touchSupported() {
    InputSystem* s = InputSystem::Current();
    return s && s->touchSupported();
}
int Input::touchCount() {
    InputSystem* s = InputSystem::Current();
    return s ? static_cast<int>(s->touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
    InputSystem* s = InputSystem::Current();
    // A missing system counts as zero touches, so the range check below rejects every index and s
    // is known to be non-null once it has passed. With two touches, 0 and 1 are valid and 2 is
    // logged.
    const int count = s ? static_cast<int>(s->touches().size()) : 0;
    if (index < 0 || index >= count) {
        Debug::LogError("Input.GetTouch: index " + std::to_string(index) + " is out of range (" +
                        std::to_string(count) + " touches)");
        return Touch{};
    }
    return s->touches()[index];
}

// Zero stands for both a missing accelerometer and a true zero reading; accelerometerPresent()
// tells the two apart.
Vector3 Input::acceleration() {
    InputSystem* s = InputSystem::Current();
    return s && s->accelerometer() ? s->accelerometer()->acceleration() : Vector3::zero();
}
bool Input::accelerometerPresent() {
    InputSystem* s = InputSystem::Current();
    return s && s->accelerometer();
}
bool Input::accelerometerEnabled() {
    InputSystem* s = InputSystem::Current();
    return s && s->accelerometer() && s->accelerometer()->enabled();
}
void Input::SetAccelerometerEnabled(bool enabled) {
    InputSystem* s = InputSystem::Current();
    // Unlike accelerometerEnabled(), which quietly gives false, a request to switch a missing
    // device is reported, since it would otherwise have no visible effect.
    if (!s || !s->accelerometer()) {
        Debug::LogError("Input: there is no accelerometer to switch");
        return;
    }
    s->accelerometer()->SetEnabled(enabled);
}

}  // namespace engine
