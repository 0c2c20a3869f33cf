/*
 * Fills an identifiers record from JSON by overlaying the keys it finds on the defaults a new
 * ADUnits starts with. Load fetches the resource and hands it to FromJson, which passes each key
 * through Read. Failures end in an error line and a usable record, so callers have no error result
 * to test.
 */
#include "AdsData/ADUnits.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

namespace {
// The key test comes first, so an absent key is silent: without VIDEO_PLACEMENT the field stays
// "video", while a number there logs an error.
void Read(const nlohmann::json& json, const char* key, std::string& out) {
    if (json.contains(key) && !engine::ReadField(json, key, out))
        engine::Debug::LogError(std::string("ADUnits: \"") + key + "\" is not a string; kept \"" +
                                out + "\"");
}
}  // namespace

ADUnits ADUnits::FromJson(const nlohmann::json& json) {
    ADUnits units;
    if (!json.is_object()) {
        engine::Debug::LogError("ADUnits: the record is not a JSON object; defaults kept");
        return units;
    }
    Read(json, "GAME_ID", units.GAME_ID);
    Read(json, "VIDEO_PLACEMENT", units.VIDEO_PLACEMENT);
    Read(json, "REWARDED_VIDEO_PLACEMENT", units.REWARDED_VIDEO_PLACEMENT);
    Read(json, "APP_ID", units.APP_ID);
    Read(json, "SmallBannerLeft_IDs", units.SmallBannerLeft_IDs);
    Read(json, "SmallBannerRight_IDs", units.SmallBannerRight_IDs);
    Read(json, "MediumBanner_IDs", units.MediumBanner_IDs);
    Read(json, "IAD_ID", units.IAD_ID);
    Read(json, "IRAD_ID", units.IRAD_ID);
    Read(json, "RAD_ID", units.RAD_ID);
    Read(json, "APPOPEN_ID", units.APPOPEN_ID);
    return units;
}

ADUnits ADUnits::Load(std::string_view name) {
    const auto json = engine::Resources::LoadJson(name);
    if (!json) {
        engine::Debug::LogError("ADUnits: no identifiers record \"" + std::string(name) +
                                "\"; its identifiers stay empty");
        // Even this record keeps its two default placement names.
        return ADUnits();
    }
    return FromJson(*json);
}
