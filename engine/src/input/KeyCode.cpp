#include "engine/input/KeyCode.h"

#include "KeyTable.h"

namespace engine {

// The table is indexed by code; a missing or misplaced row would shift every key after it.
static_assert([] {
    for (size_t i = 0; i < detail::kKeys.size(); ++i)
        if (static_cast<size_t>(detail::kKeys[i].code) != i + 1) return false;
    return true;
}());

std::string_view KeyCodeName(KeyCode code) {
    if (code <= KeyCode::None || code >= KeyCode::Count) return "None";
    return detail::KeyInfoOf(code).name;
}

std::optional<KeyCode> ParseKeyCode(std::string_view name) {
    if (name == "None") return KeyCode::None;
    for (const auto& key : detail::kKeys)
        if (key.name == name) return key.code;
    return std::nullopt;
}

}  // namespace engine
