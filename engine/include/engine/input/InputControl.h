#pragma once
#include <string>

#include "engine/core/Vector2.h"

namespace engine {

class InputDevice;

/// One control of a device: a key, a button, an axis or a two-axis control (stick, d-pad,
/// pointer position), addressed by its path below the device such as "buttonSouth",
/// "leftStick/x" or "dpad/up". Controls live as long as their device; keep paths, not
/// pointers, across frames.
class InputControl {
  public:
    enum Flags {
        kNone = 0,
        kNoisy = 1,      ///< changes without the player meaning it (pointer position, motion)
        kSynthetic = 2,  ///< derived from another control (a stick's up, a stick's x)
    };

    InputControl(InputDevice& device, InputControl* parent, std::string path,
                 std::string displayName, std::string shortDisplayName, std::string layout,
                 int flags);

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    const std::string& displayName() const { return displayName_; }
    /// Empty when the control has no shorter name.
    const std::string& shortDisplayName() const { return shortDisplayName_; }
    /// "Key", "Button", "Axis", "Vector2", "Stick", "Dpad" or "Vector3".
    const std::string& layout() const { return layout_; }
    InputDevice& device() const { return *device_; }
    InputControl* parent() const { return parent_; }
    bool noisy() const { return (flags_ & kNoisy) != 0; }
    bool synthetic() const { return (flags_ & kSynthetic) != 0; }
    bool isVector() const { return vector_; }

    /// A scalar control's value; a vector control's magnitude.
    float ReadValue() const { return vector_ ? vectorValue_.magnitude() : value_; }
    /// A vector control's value; (value, 0) for a scalar one.
    Vector2 ReadVector2() const { return vector_ ? vectorValue_ : Vector2(value_, 0.0f); }
    /// How far the control is actuated, 0 at rest.
    float magnitude() const;
    static constexpr float kPressPoint = 0.5f;
    bool isPressed() const { return magnitude() >= kPressPoint; }
    /// The magnitude when the input system began this frame's events.
    float frameStartMagnitude() const { return frameStartMagnitude_; }

    /// Written by the device; scalar and vector controls take the matching form.
    void SetValue(float value) { value_ = value; }
    void SetVector(Vector2 value) { vectorValue_ = value; }
    void BeginFrame() { frameStartMagnitude_ = magnitude(); }

  private:
    InputDevice* device_;
    InputControl* parent_;
    std::string path_;
    std::string name_;
    std::string displayName_;
    std::string shortDisplayName_;
    std::string layout_;
    int flags_;
    bool vector_;
    float value_ = 0.0f;
    Vector2 vectorValue_;
    float frameStartMagnitude_ = 0.0f;
};

}  // namespace engine
