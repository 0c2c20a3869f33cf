/*
 * Turns a level's JSON asset into a LevelSoftData record and falls back to defaults, so callers of
 * Load get a usable object either way.
 */
#include "_Template/Scripts/LevelSoftData.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace {
template <class T>
void Read(const nlohmann::json& json, const LevelSoftData& level, const char* key, T& out) {
    // An absent key keeps its default silently; only a key that is present but cannot be read is
    // logged.
    if (json.contains(key) && !engine::ReadField(json, key, out))
        engine::Debug::LogError("LevelSoftData \"" + level.name + "\": \"" + key +
                                "\" has the wrong type; the default is kept");
}
}  // namespace

std::shared_ptr<LevelSoftData> LevelSoftData::Load(std::string_view name) {
    if (auto level = engine::Resources::Load<LevelSoftData>(name)) return level;
    engine::Debug::LogError("LevelSoftData \"" + std::string(name) +
                            "\": missing or unreadable; the level plays with defaults");
    auto defaults = std::make_shared<LevelSoftData>();
    // Keeps the part after the last slash: "Levels/Level_01" gives "Level_01". Without a slash
    // rfind returns npos, and npos + 1 wraps to 0, so the whole name is kept.
    defaults->name = std::string(name.substr(name.rfind('/') + 1));
    return defaults;
}

void LevelSoftData::FromJson(const nlohmann::json& json) {
    Read(json, *this, "levelName", levelName);
    Read(json, *this, "objective", objective);
    Read(json, *this, "isTimerBaseLvl", isTimerBaseLvl);
    Read(json, *this, "time", time);
    Read(json, *this, "isCheckpointBaseLvl", isCheckpointBaseLvl);
    Read(json, *this, "totalCheckpointsInLvl", totalCheckpointsInLvl);
    Read(json, *this, "rewardCoins", rewardCoins);
}
