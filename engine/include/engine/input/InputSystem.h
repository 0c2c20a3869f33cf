#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/WorldSystem.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputBackend.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Touch.h"

namespace engine {

class Object;
class World;

/// What changed for InputSystem::onActionChange; the object is the action, map or asset.
enum class InputActionChange {
    ActionEnabled,
    ActionDisabled,
    ActionMapEnabled,
    ActionMapDisabled,
    ActionStarted,
    ActionPerformed,
    ActionCanceled,
    BoundControlsAboutToChange,
    BoundControlsChanged,
};

/// The world's input: in the input phase of every frame it polls the backend, applies the
/// events to the devices, the key states, the touches and the named axes, and then drives the
/// enabled actions and any running rebinding. A release of a key, button or finger that went
/// down in the same frame waits (with every later event) for the next frame, so a quick tap is
/// still seen as one frame down and one frame up.
class InputSystem : public WorldSystem {
  public:
    explicit InputSystem(World& world);
    ~InputSystem() override;

    /// The current world's input system; null without a world or before the host (or a test)
    /// has created it with `world.System<InputSystem>()` or InstallScriptedInput.
    static InputSystem* Current();

    void Input() override;

    /// Null reads no events (every key up); keyboard and mouse exist either way.
    void SetBackend(std::unique_ptr<InputBackend> backend);
    InputBackend* backend() const { return backend_.get(); }

    // Classic state of this frame.
    bool GetKey(KeyCode key) const { return KeyQuery(key, Edge::Held); }
    bool GetKeyDown(KeyCode key) const { return KeyQuery(key, Edge::Down); }
    bool GetKeyUp(KeyCode key) const { return KeyQuery(key, Edge::Up); }
    bool anyKey() const { return heldKeys_ > 0; }
    bool anyKeyDown() const { return anyKeyDownFrame_ == frame_; }
    enum class Edge { Held, Down, Up };
    /// An unknown name reads 0 and logs an error line once.
    float GetAxis(std::string_view name, bool raw) const;
    /// The same without a lookup by name once the handle is resolved.
    float GetAxis(const InputAxisHandle& axis, bool raw) const;
    /// Whether a positive button of the named axis is held, or went down or up this frame.
    bool GetButton(std::string_view name, Edge edge) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool touchSupported() const { return touchSupported_; }

    // Devices.
    Keyboard& keyboard() { return keyboard_; }
    Mouse& mouse() { return mouse_; }
    /// The pad last connected or used; null without one.
    Gamepad* gamepad() const { return currentGamepad_; }
    Accelerometer* accelerometer() const { return accelerometer_.get(); }
    /// Keyboard, mouse, then pads by slot and the accelerometer.
    const std::vector<InputDevice*>& devices() const { return devices_; }
    /// Grows with every device added or removed, in any world: a binding resolved against
    /// another value is resolved again.
    long long deviceGeneration() const { return generation_; }
    /// This frame's number as the input system counts it.
    long long frame() const { return frame_; }

    /// True when `first` is `second` or derives from it ("ShapePadGamepadHID" from "Gamepad").
    static bool IsFirstLayoutBasedOnSecond(std::string_view first, std::string_view second);

    /// Raised for actions enabled, disabled, started, performed and canceled and for bindings
    /// whose controls change (overrides applied or removed, overrides loaded).
    static Event<Object*, InputActionChange>& onActionChange();

  private:
    struct KeyState {
        bool held = false;
        long long downFrame = -1;
        long long upFrame = -1;
    };
    struct AxisState {
        InputAxis config;
        float value = 0.0f;
        float raw = 0.0f;
        int next = -1;  ///< the next entry of the same name
    };
    struct TransparentHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    void ApplyEvents();
    bool EndsPressOfThisFrame(const InputEvent& e) const;
    void Apply(const InputEvent& e);
    void SetKey(KeyCode key, bool down);
    void BeginTouchFrame();
    void ApplyTouch(const InputEvent& e);
    Gamepad* PadInSlot(int slot) const;
    void AddGamepad(int slot, const std::string& layout);
    void RemoveGamepad(int slot);
    void RebuildDevices();
    void RebuildAxes();
    void UpdateAxes(float dt);
    float AxisTarget(const InputAxis& axis) const;
    const AxisState* FirstAxis(std::string_view name) const;
    float ReadAxis(const AxisState* first, bool raw) const;
    bool KeyQuery(KeyCode key, Edge edge) const;
    void ReportUnknownAxis(std::string_view name) const;

    World& world_;
    std::unique_ptr<InputBackend> backend_;
    std::vector<InputEvent> events_;   ///< this frame's, reused
    std::vector<InputEvent> carried_;  ///< held back from last frame
    long long frame_ = 0;

    std::array<KeyState, kKeyCodeCount> keys_{};
    std::array<long long, static_cast<int>(GamepadButton::Count)> padButtonDownFrame_{};
    int heldKeys_ = 0;
    long long anyKeyDownFrame_ = -1;

    std::vector<AxisState> axes_;
    std::unordered_map<std::string, int, TransparentHash, std::equal_to<>> axisIndex_;
    int axesVersion_ = -1;
    mutable std::vector<std::string> reportedAxes_;

    std::vector<Touch> touches_;
    std::vector<long long> touchBeganFrame_;  ///< per entry of touches_
    bool touchSupported_ = false;

    Keyboard keyboard_;
    Mouse mouse_;
    std::vector<std::unique_ptr<Gamepad>> gamepads_;
    Gamepad* currentGamepad_ = nullptr;
    std::unique_ptr<Accelerometer> accelerometer_;
    std::vector<InputDevice*> devices_;
    long long generation_ = 0;
};

}  // namespace engine
