#pragma once
#include <algorithm>

/// The performance upgrades' one rule: a stat moves linearly from its authored value at level 0
/// to that value times the part's efficiency at level 5.
namespace mota_upgrade_levels {

constexpr int maxLevel = 5;

inline float Share(int level) {
    return std::clamp(static_cast<float>(level) / maxLevel, 0.0f, 1.0f);
}

inline float Scaled(float def, float efficiency, int level) {
    return def + (def * efficiency - def) * Share(level);
}

}  // namespace mota_upgrade_levels
