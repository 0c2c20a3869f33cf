#pragma once
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/Object.h"

/// A level's definition, one named asset per level under resources/ (its "type" is
/// "LevelSoftData"). A missing or damaged file never stops the game: the level plays with the
/// defaults below.
class LevelSoftData : public engine::Object {
  public:
    std::string levelName;  ///< shown to no one; helps whoever authors the file
    std::string objective;  ///< empty: the level shows no objective
    bool isTimerBaseLvl = false;
    float time = 0.0f;  ///< s of countdown when isTimerBaseLvl
    bool isCheckpointBaseLvl = false;
    float totalCheckpointsInLvl = 0.0f;  ///< the counter's total
    int rewardCoins = 0;                 ///< the level's base reward

    /// The asset `name` (e.g. "Levels/Level_01"). Missing, not JSON or not a LevelSoftData: an
    /// error line naming it and a record of defaults, looked up again on the next load.
    static std::shared_ptr<LevelSoftData> Load(std::string_view name);

    /// A field of the wrong type is an error line naming the file and the field, which keeps
    /// its default; unknown keys are ignored.
    void FromJson(const nlohmann::json& json);
};
