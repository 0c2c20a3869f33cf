#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

/// One entry of the classic named axes. Several entries may share a name; the axis then reads
/// the entry with the largest absolute value (keys and a gamepad stick on "Horizontal").
struct InputAxis {
    enum class Type {
        KeyOrMouseButton,  ///< positive and negative buttons, smoothed
        MouseMovement,     ///< axis 0 x, 1 y, 2 wheel: this frame's movement × sensitivity
        JoystickAxis,      ///< axis 0..5: left x, left y, right x, right y, left/right trigger
    };

    std::string name;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    float gravity = 3.0f;      ///< units/s back towards 0 while no button is held
    float dead = 0.001f;       ///< readings with a smaller magnitude read 0
    float sensitivity = 3.0f;  ///< units/s towards the target for buttons; a factor otherwise
    bool snap = true;          ///< reversing jumps through 0 at once
    bool invert = false;
    Type type = Type::KeyOrMouseButton;
    int axis = 0;
};

class InputSystem;

/// A named axis kept by a reader that polls it every frame: the input system finds the name once
/// per axis configuration and reads by position afterwards.
class InputAxisHandle {
  public:
    explicit InputAxisHandle(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

  private:
    friend class InputSystem;
    std::string name_;
    mutable const InputSystem* system_ = nullptr;  ///< the system that resolved `first_`
    mutable int version_ = -1;                     ///< the configuration `first_` belongs to
    mutable int first_ = -1;                       ///< first entry of the name; -1 for none
};

/// The project's axis configuration, read by every world's input system when it is created and
/// whenever it changes. It starts with the conventional axes: "Horizontal" and "Vertical"
/// (arrows, A/D and W/S, and the left stick), "Fire1", "Fire2", "Fire3", "Jump", "Submit",
/// "Cancel", "Mouse X", "Mouse Y" and "Mouse ScrollWheel". The game adds its own.
class InputAxes {
  public:
    static const std::vector<InputAxis>& All();
    /// Appends an entry; entries with the same name combine (see InputAxis).
    static void Add(InputAxis axis);
    /// Removes every entry of that name.
    static void Remove(std::string_view name);
    /// Back to the conventional axes only.
    static void Reset();
    static std::vector<InputAxis> Defaults();
    /// Grows with every change so input systems know to rebuild.
    static int version();
};

}  // namespace engine
