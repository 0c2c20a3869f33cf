#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

/// The identifiers of one build flavour. The values are settings, kept in the resource records
/// "ADUnits_Live" and "ADUnits_Test"; the test flag of the ads service picks one record for
/// every identifier, the app-open unit included.
class ADUnits {
  public:
    std::string GAME_ID;  ///< the fallback network's game id; the record supplies it
    std::string VIDEO_PLACEMENT = "video";
    std::string REWARDED_VIDEO_PLACEMENT = "rewardedVideo";
    std::string APP_ID;  ///< the primary network's application id; nothing reads it
    std::string SmallBannerLeft_IDs;
    std::string SmallBannerRight_IDs;
    std::string MediumBanner_IDs;
    std::string IAD_ID;
    std::string IRAD_ID;
    std::string RAD_ID;
    std::string APPOPEN_ID;  ///< handed to the app-open controller before its first load

    /// Missing keys keep their defaults; a value that is not a string is an error line.
    static ADUnits FromJson(const nlohmann::json& json);
    /// The record in the resource `name`; missing, it is an error line and the defaults.
    static ADUnits Load(std::string_view name);
};
