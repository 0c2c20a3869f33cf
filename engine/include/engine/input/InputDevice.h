#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"

namespace engine {

/// A device of the current world's input system, built from its layout ("Keyboard", "Mouse",
/// "Gamepad" or a layout derived from it, "Accelerometer"). Devices belong to the input system;
/// `current()` of each kind reads the current world's, null without one.
class InputDevice {
  public:
    InputDevice(std::string layout, int slot);
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& layout() const { return layout_; }
    /// The layout name, with the slot appended for slots above 0 ("Gamepad1").
    const std::string& name() const { return name_; }
    int slot() const { return slot_; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    const std::vector<std::unique_ptr<InputControl>>& allControls() const { return controls_; }
    /// By path below the device, letters in any case; null when there is none.
    InputControl* TryGetControl(std::string_view path) const;
    /// Remembers every control's magnitude so edges of this frame can be told.
    void BeginFrame();

  protected:
    InputControl& Control(std::string_view path) const;

  private:
    std::string layout_;
    std::string name_;
    int slot_;
    bool enabled_ = true;
    std::vector<std::unique_ptr<InputControl>> controls_;
};

class Keyboard : public InputDevice {
  public:
    Keyboard();
    static Keyboard* current();
    /// Null for codes that are not keyboard keys.
    InputControl* key(KeyCode code) const;
    void SetKey(KeyCode code, bool down);

  private:
    std::array<InputControl*, kKeyCodeCount> keys_{};
};

class Mouse : public InputDevice {
  public:
    Mouse();
    static Mouse* current();
    Vector2 position() const { return position_->ReadVector2(); }
    Vector2 delta() const { return delta_->ReadVector2(); }
    Vector2 scroll() const { return scroll_->ReadVector2(); }
    /// 0 left, 1 right, 2 middle, 3 back, 4 forward; null otherwise.
    InputControl* button(int index) const;

    void SetPosition(Vector2 position);
    void SetButton(int index, bool down);
    void AddScroll(Vector2 notches);
    /// Movement and scrolling count per frame.
    void ClearFrameMotion();

  private:
    InputControl* position_;
    InputControl* delta_;
    InputControl* scroll_;
    InputControl* scrollX_;
    InputControl* scrollY_;
    std::array<InputControl*, 5> buttons_{};
};

class Gamepad : public InputDevice {
  public:
    Gamepad(std::string layout, int slot);
    /// The pad last connected or used; null without one.
    static Gamepad* current();

    InputControl& button(GamepadButton button) const;
    /// Unprocessed reading, as the classic joystick axes want it.
    float axisRaw(GamepadAxis axis) const;
    void SetButton(GamepadButton button, bool down);
    void SetAxis(GamepadAxis axis, float value);

    /// Stick readings below this radius read 0, above the outer one 1.
    static constexpr float kStickDeadZoneMin = 0.125f;
    static constexpr float kStickDeadZoneMax = 0.925f;

  private:
    void UpdateStick(int stick);
    void UpdateDpad();

    std::array<InputControl*, static_cast<int>(GamepadButton::Count)> buttons_{};
    std::array<float, static_cast<int>(GamepadAxis::Count)> raw_{};
    std::array<InputControl*, 2> sticks_{};
    std::array<std::array<InputControl*, 6>, 2> stickParts_{};  ///< x, y, up, down, left, right
    std::array<InputControl*, 2> triggers_{};
    InputControl* dpad_;
};

class Accelerometer : public InputDevice {
  public:
    Accelerometer();
    /// Null when the device has none.
    static Accelerometer* current();
    /// In g; zero while disabled. Accelerometers start disabled, as sensors cost power.
    Vector3 acceleration() const;
    void SetAcceleration(Vector3 g);

  private:
    Vector3 value_;
};

}  // namespace engine
