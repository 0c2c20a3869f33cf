#pragma once
#include <cstddef>
#include <string_view>

/// A choice index from a loadout or a button, checked before it reaches a list.
namespace mota_upgrade_index {

/// True for 0..count-1. Any other index but -1 ("none") is an error line naming the list.
bool Valid(int index, std::size_t count, std::string_view list);

}  // namespace mota_upgrade_index
