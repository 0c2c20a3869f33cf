#pragma once
#include <string_view>
#include <vector>

namespace engine::detail {

struct ControlDefinition {
    std::string_view path;
    std::string_view displayName;
    std::string_view shortDisplayName;
    std::string_view layout;
    int flags;
};

/// A device layout: its own controls, or for a derived layout only the controls whose names
/// differ from its base's.
struct DeviceLayout {
    std::string_view name;
    std::string_view base;
    std::vector<ControlDefinition> controls;
};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Letters in any case; null for unknown layouts.
const DeviceLayout* FindLayout(std::string_view name);
/// The definition a device of `layout` gives the control at `path`, derived layouts first.
const ControlDefinition* FindControlDefinition(std::string_view layout, std::string_view path);
/// Every control of a device of `layout`, base controls first, with the derived names.
std::vector<ControlDefinition> ControlsOf(std::string_view layout);

}  // namespace engine::detail
