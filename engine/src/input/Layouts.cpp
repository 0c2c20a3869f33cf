/*
 * Keeps a fixed table of device layouts and finds layouts and controls in it by name and path, in
 * any letter case. The table is built on the first lookup, the keyboard's rows from kKeys and the
 * others from literals, and does not change afterwards, so the pointers handed out stay good until
 * static destruction. A derived layout lists just the controls it renames. Both control queries
 * follow the base names up the chain: one stops at the first match, the other lays the derived
 * rows over the root's.
 */
#include "Layouts.h"

#include <cctype>

#include "KeyTable.h"
#include "engine/input/InputControl.h"

namespace engine::detail {

namespace {

constexpr int kNoisy = InputControl::kNoisy;
constexpr int kSynthetic = InputControl::kSynthetic;

// A kKeys row with an empty control path has no control on the keyboard device and is left out.
std::vector<ControlDefinition> KeyboardControls() {
    std::vector<ControlDefinition> out;
    for (const auto& key : kKeys)
        if (!key.control.empty()) out.push_back({key.control, key.display, "", "Key", 0});
    return out;
}

// Appends the stick itself and then its six children. The child paths are spelled out as literals
// because ControlDefinition holds string_views: a path joined from `stick` at run time would be
// destroyed and leave the view dangling. Any name but "leftStick" gets the right stick's rows.
void AddStick(std::vector<ControlDefinition>& out, std::string_view stick) {
    const bool left = stick == "leftStick";
    out.push_back({stick, left ? "Left Stick" : "Right Stick", left ? "LS" : "RS", "Stick", 0});
    auto child = [&](std::string_view path, std::string_view display, std::string_view layout) {
        out.push_back({path, display, "", layout, kSynthetic});
    };
    if (left) {
        child("leftStick/x", "Left Stick X", "Axis");
        child("leftStick/y", "Left Stick Y", "Axis");
        child("leftStick/up", "Left Stick Up", "Button");
        child("leftStick/down", "Left Stick Down", "Button");
        child("leftStick/left", "Left Stick Left", "Button");
        child("leftStick/right", "Left Stick Right", "Button");
    } else {
        child("rightStick/x", "Right Stick X", "Axis");
        child("rightStick/y", "Right Stick Y", "Axis");
        child("rightStick/up", "Right Stick Up", "Button");
        child("rightStick/down", "Right Stick Down", "Button");
        child("rightStick/left", "Right Stick Left", "Button");
        child("rightStick/right", "Right Stick Right", "Button");
    }
}

// The D-pad's directions carry no flags while the sticks' directions are kSynthetic, so a filter
// on that flag keeps the former and drops the latter.
std::vector<ControlDefinition> GamepadControls() {
    std::vector<ControlDefinition> out = {
        {"buttonSouth", "Button South", "A", "Button", 0},
        {"buttonEast", "Button East", "B", "Button", 0},
        {"buttonWest", "Button West", "X", "Button", 0},
        {"buttonNorth", "Button North", "Y", "Button", 0},
        {"leftShoulder", "Left Shoulder", "LB", "Button", 0},
        {"rightShoulder", "Right Shoulder", "RB", "Button", 0},
        {"select", "Select", "", "Button", 0},
        {"start", "Start", "", "Button", 0},
        {"leftStickPress", "Left Stick Press", "LSB", "Button", 0},
        {"rightStickPress", "Right Stick Press", "RSB", "Button", 0},
        {"dpad", "D-Pad", "", "Dpad", 0},
        {"dpad/up", "D-Pad Up", "", "Button", 0},
        {"dpad/down", "D-Pad Down", "", "Button", 0},
        {"dpad/left", "D-Pad Left", "", "Button", 0},
        {"dpad/right", "D-Pad Right", "", "Button", 0},
        {"leftTrigger", "Left Trigger", "LT", "Button", 0},
        {"rightTrigger", "Right Trigger", "RT", "Button", 0},
    };
    AddStick(out, "leftStick");
    AddStick(out, "rightStick");
    return out;
}

// A function-local static is built once, on the first call, even when threads race to it. Names
// must differ by more than letter case, since FindLayout takes the first match, and bases must not
// form a ring, since the chain walks below would not end.
const std::vector<DeviceLayout>& Layouts() {
    static const std::vector<DeviceLayout> layouts = {
        {"Keyboard", "", KeyboardControls()},
        {"Mouse",
         "",
         {
             {"position", "Position", "", "Vector2", kNoisy},
             {"delta", "Delta", "", "Vector2", kNoisy},
             {"scroll", "Scroll", "", "Vector2", kNoisy},
             {"scroll/x", "Scroll Left/Right", "", "Axis", kNoisy | kSynthetic},
             {"scroll/y", "Scroll Up/Down", "", "Axis", kNoisy | kSynthetic},
             {"leftButton", "Left Button", "LMB", "Button", 0},
             {"rightButton", "Right Button", "RMB", "Button", 0},
             {"middleButton", "Middle Button", "MMB", "Button", 0},
             {"backButton", "Back Button", "", "Button", 0},
             {"forwardButton", "Forward Button", "", "Button", 0},
         }},
        {"Gamepad", "", GamepadControls()},
        // Pads whose face buttons carry shapes rather than letters.
        {"ShapePadGamepadHID",
         "Gamepad",
         {
             {"buttonSouth", "Cross", "", "Button", 0},
             {"buttonEast", "Circle", "", "Button", 0},
             {"buttonWest", "Square", "", "Button", 0},
             {"buttonNorth", "Triangle", "", "Button", 0},
             {"leftShoulder", "L1", "", "Button", 0},
             {"rightShoulder", "R1", "", "Button", 0},
             {"leftTrigger", "L2", "", "Button", 0},
             {"rightTrigger", "R2", "", "Button", 0},
             {"leftStickPress", "L3", "", "Button", 0},
             {"rightStickPress", "R3", "", "Button", 0},
             {"select", "Share", "", "Button", 0},
             {"start", "Options", "", "Button", 0},
         }},
        {"Accelerometer", "", {}},
    };
    return layouts;
}

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts matter: std::tolower is undefined for a negative char, which a non-ASCII byte can
    // be.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

const DeviceLayout* FindLayout(std::string_view name) {
    for (const auto& layout : Layouts())
        if (EqualsIgnoreCase(layout.name, name)) return &layout;
    return nullptr;
}

// Walks from the layout to its root, so the nearest definition wins. For "ShapePadGamepadHID",
// "buttonSouth" is found at once as "Cross", while "dpad/up" is not listed there and comes from
// "Gamepad" as "D-Pad Up". Null means an unknown layout or a path that no layout in the chain has.
const ControlDefinition* FindControlDefinition(std::string_view layout, std::string_view path) {
    for (const DeviceLayout* l = FindLayout(layout); l; l = FindLayout(l->base)) {
        for (const auto& control : l->controls)
            if (EqualsIgnoreCase(control.path, path)) return &control;
        if (l->base.empty()) break;
    }
    return nullptr;
}

// Collects the chain from derived to root, then applies it in reverse, so the most derived row is
// written last and wins.
std::vector<ControlDefinition> ControlsOf(std::string_view layout) {
    std::vector<const DeviceLayout*> chain;
    for (const DeviceLayout* l = FindLayout(layout); l; l = FindLayout(l->base)) {
        chain.push_back(l);
        if (l->base.empty()) break;
    }
    std::vector<ControlDefinition> out;
    // An unknown layout gives an empty list; back() and rbegin() + 1 below need at least one
    // entry.
    if (chain.empty()) return out;
    out = chain.back()->controls;
    // A match replaces the whole row in place, which keeps the base's order but not its short
    // name: "leftTrigger" goes from "Left Trigger"/"LT" to "L2" with an empty short name. Paths
    // are compared exactly here, and a derived row whose path the root lacks adds nothing.
    for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it)
        for (const auto& derived : (*it)->controls)
            for (auto& control : out)
                if (control.path == derived.path) control = derived;
    return out;
}

}  // namespace engine::detail
