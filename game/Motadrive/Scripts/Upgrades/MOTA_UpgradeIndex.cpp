#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeIndex.h"

#include <string>

#include "engine/core/Debug.h"

bool mota_upgrade_index::Valid(int index, std::size_t count, std::string_view list) {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
    if (index != -1)
        engine::Debug::LogError("There is no " + std::string(list) + " numbered " +
                                std::to_string(index) + "; " + std::to_string(count) +
                                " are authored. Nothing is fitted.");
    return false;
}
