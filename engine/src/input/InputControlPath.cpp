/*
 * Parses, matches, prints and builds control paths such as "<Mouse>/leftButton". Split is the
 * parser behind both printing and matching, so text it rejects matches no control and is printed
 * unchanged. PathOf goes the other way and turns a live control into a path.
 */
#include "engine/input/InputControlPath.h"

#include "Layouts.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/input/InputSystem.h"

namespace engine {

// "<Gamepad>/dpad/up" gives Gamepad and dpad/up. An empty layout, a missing control, a trailing
// slash or a double slash fails and leaves both outputs empty. The views point into path, which
// must outlive them.
bool InputControlPath::Split(std::string_view path, std::string_view& layout,
                             std::string_view& control) {
    layout = control = {};
    if (path.size() < 4 || path.front() != '<') return false;
    const size_t close = path.find('>');
    if (close == std::string_view::npos || close == 1 || close + 2 >= path.size() ||
        path[close + 1] != '/')
        return false;
    layout = path.substr(1, close - 1);
    control = path.substr(close + 2);
    if (control.back() == '/' || control.find("//") != std::string_view::npos) {
        layout = control = {};
        return false;
    }
    return true;
}

std::string InputControlPath::ToHumanReadableString(std::string_view path,
                                                    HumanReadableStringOptions options,
                                                    std::string* deviceLayout,
                                                    std::string* controlPath) {
    std::string_view layout, control;
    const bool split = Split(path, layout, control);
    if (deviceLayout) *deviceLayout = std::string(layout);
    if (controlPath) *controlPath = std::string(control);
    if (!split) return std::string(path);

    // Without a definition or a known layout the raw names are shown: "<Foo>/bar" reads as "bar
    // [Foo]".
    std::string text(control);
    if (const auto* def = detail::FindControlDefinition(layout, control)) {
        const bool useShort = HasFlag(options, HumanReadableStringOptions::UseShortNames) &&
                              !def->shortDisplayName.empty();
        text = std::string(useShort ? def->shortDisplayName : def->displayName);
    }
    if (!HasFlag(options, HumanReadableStringOptions::OmitDevice)) {
        const auto* known = detail::FindLayout(layout);
        text += " [" + std::string(known ? known->name : layout) + "]";
    }
    return text;
}

bool InputControlPath::Matches(std::string_view path, const InputControl& control) {
    std::string_view layout, controlPath;
    if (!Split(path, layout, controlPath)) return false;
    // A path may name a base layout: one for Gamepad also matches pads whose layout derives from
    // it.
    return InputSystem::IsFirstLayoutBasedOnSecond(control.device().layout(), layout) &&
           detail::EqualsIgnoreCase(control.path(), controlPath);
}

// Carries no slot, so equal controls on two pads of one layout give the same path.
std::string InputControlPath::PathOf(const InputControl& control) {
    return "<" + control.device().layout() + ">/" + control.path();
}

}  // namespace engine
