#pragma once
#include <string>
#include <string_view>

namespace engine {

class InputControl;

/// Control paths name controls by device layout and path below the device:
/// "<Keyboard>/w", "<Gamepad>/buttonSouth", "<Gamepad>/dpad/up", "<Mouse>/delta". A layout
/// matches its derived layouts too, and letters match in any case.
class InputControlPath {
  public:
    enum class HumanReadableStringOptions {
        None = 0,
        OmitDevice = 1,     ///< "W" rather than "W [Keyboard]"
        UseShortNames = 2,  ///< "LMB" rather than "Left Button" where there is one
    };

    /// Splits "<Layout>/control/path"; false (parts empty) for anything else.
    static bool Split(std::string_view path, std::string_view& layout, std::string_view& control);
    /// The display text of a path; `deviceLayout` and `controlPath` receive its two parts as
    /// written (both empty when the path is not a control path).
    static std::string ToHumanReadableString(std::string_view path,
                                             HumanReadableStringOptions options,
                                             std::string* deviceLayout = nullptr,
                                             std::string* controlPath = nullptr);
    static bool Matches(std::string_view path, const InputControl& control);
    /// The path naming this control on its device's own layout, e.g. "<ShapePadGamepadHID>/start".
    static std::string PathOf(const InputControl& control);
};

constexpr InputControlPath::HumanReadableStringOptions operator|(
    InputControlPath::HumanReadableStringOptions a,
    InputControlPath::HumanReadableStringOptions b) {
    return static_cast<InputControlPath::HumanReadableStringOptions>(static_cast<int>(a) |
                                                                     static_cast<int>(b));
}
constexpr bool HasFlag(InputControlPath::HumanReadableStringOptions set,
                       InputControlPath::HumanReadableStringOptions flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace engine
