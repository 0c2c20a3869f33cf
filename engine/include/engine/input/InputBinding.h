#pragma once
#include <string>

#include "engine/input/Guid.h"

namespace engine {

/// One binding of an action: a control path, or a composite ("2DVector", "1DAxis") whose parts
/// follow it as bindings flagged part-of-composite and named after their part ("up", "down",
/// "left", "right"; "negative", "positive"). An override path takes the place of the path
/// until it is removed.
struct InputBinding {
    enum class DisplayStringOptions {
        None = 0,
        DontUseShortDisplayNames = 1,
        DontOmitDevice = 2,
        IgnoreBindingOverrides = 4,
    };

    Guid id;
    std::string name;  ///< the part name of a part, the composite's own name of a composite
    std::string path;
    std::string overridePath;
    bool isComposite = false;
    bool isPartOfComposite = false;

    const std::string& effectivePath() const { return overridePath.empty() ? path : overridePath; }
    bool hasOverrides() const { return !overridePath.empty(); }
};

constexpr InputBinding::DisplayStringOptions operator|(InputBinding::DisplayStringOptions a,
                                                       InputBinding::DisplayStringOptions b) {
    return static_cast<InputBinding::DisplayStringOptions>(static_cast<int>(a) |
                                                           static_cast<int>(b));
}
constexpr bool HasFlag(InputBinding::DisplayStringOptions set,
                       InputBinding::DisplayStringOptions flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

/// The display text of a binding with the two parts of its control path, for pictures of
/// gamepad buttons: deviceLayoutName "Gamepad", controlPath "dpad/up". Both are empty for a
/// composite and for a binding that is not a control path.
struct BindingDisplayString {
    std::string text;
    std::string deviceLayoutName;
    std::string controlPath;
};

}  // namespace engine
