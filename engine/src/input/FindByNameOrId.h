#pragma once
#include <string_view>

#include "Layouts.h"
#include "engine/input/Guid.h"

namespace engine::detail {

/// The first of `items` (owning pointers to maps or actions) whose name matches the text in
/// any case, or whose id the text spells; null when none does.
template <class List>
auto FindByNameOrId(const List& items, std::string_view nameOrId) -> decltype(items[0].get()) {
    const auto id = Guid::Parse(nameOrId);
    for (const auto& item : items)
        if (EqualsIgnoreCase(item->name, nameOrId) || (id && item->id() == *id)) return item.get();
    return nullptr;
}

}  // namespace engine::detail
