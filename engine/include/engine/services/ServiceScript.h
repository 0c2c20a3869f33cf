#pragma once
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/AdTypes.h"
#include "engine/services/Analytics.h"
#include "engine/services/Consent.h"
#include "engine/services/FallbackAds.h"

namespace engine {

/// What a load answers. In JSON: "ok", "fail", "neither", "both".
enum class LoadOutcome { Ad, Error, Neither, Both };
/// In JSON: "ok", "fail".
enum class ShowOutcome { Opens, FailsToOpen };
/// When a rewarded format grants its reward. In JSON: "before_close", "after_close", "none".
enum class RewardTiming { BeforeClose, AfterClose, Never };
/// In JSON: "success", "pending", "throttled", "error", "failure", "canceled".
enum class FetchOutcome { Success, Pending, Throttled, Error, Failure, Canceled };

/// One format of the primary network. Latencies and durations are seconds of the host's real
/// time, so a paused game (time scale 0) still sees its ads come and go.
struct AdFormatScript {
    /// One entry per load, in order; the last one repeats.
    std::vector<LoadOutcome> fill{LoadOutcome::Ad};
    float loadLatency = 0.5f;  ///< s
    AdError loadError{AdError::kNoFill, "No fill."};
    ShowOutcome show = ShowOutcome::Opens;
    float showLatency = 0.1f;  ///< s from Show to opened or failed to open
    AdError showError{AdError::kInternalError, "The ad could not be shown."};
    float duration = 2.0f;  ///< s on screen before the ad closes itself
    bool click = false;     ///< the player clicks halfway through
    RewardTiming reward = RewardTiming::BeforeClose;
    Reward rewardItem{10, "coins"};
    AdValue paid{1000, "USD"};
};

struct AdapterScript {
    std::string name;
    bool ready = true;
    std::string description;
};

struct AdNetworkScript {
    float initLatency = 0.2f;  ///< s
    std::vector<AdapterScript> adapters{{"SimulatedNetwork", true, "Ready"}};
    AdFormatScript banner, interstitial, rewarded, rewardedInterstitial, appOpen;

    const AdFormatScript& format(AdFormat format) const;
};

struct FallbackPlacementScript {
    std::vector<bool> fill{true};  ///< one entry per load ("ok" or "fail"); the last repeats
    float loadLatency = 0.5f;      ///< s
    FallbackLoadError loadError = FallbackLoadError::NoFill;
    std::string loadMessage = "No fill.";
    ShowOutcome show = ShowOutcome::Opens;
    float showLatency = 0.1f;  ///< s
    FallbackShowError showError = FallbackShowError::VideoPlayerError;
    std::string showMessage = "The video could not be played.";
    float duration = 2.0f;  ///< s
    bool click = false;
    ShowCompletionState completion = ShowCompletionState::Completed;
};

struct FallbackScript {
    bool initSucceeds = true;
    float initLatency = 0.2f;  ///< s
    FallbackInitializationError initError = FallbackInitializationError::InternalError;
    std::string initMessage = "Initialization failed.";
    /// Every placement not named in `placements`.
    FallbackPlacementScript placement;
    std::map<std::string, FallbackPlacementScript, std::less<>> placements;

    const FallbackPlacementScript& ForPlacement(std::string_view placementId) const;
};

struct ConsentScript {
    /// The status after the first update; each dismissal of a shown form moves to the next
    /// entry, and the last one stays.
    std::vector<ConsentStatus> statuses{ConsentStatus::Required, ConsentStatus::Obtained};
    /// Where the device is when no debug geography applies: EEA or NotEEA. Outside the EEA
    /// consent is not required.
    DebugGeography region = DebugGeography::EEA;
    std::string deviceHashedId = "SIMULATED-DEVICE";
    float latency = 0.2f;  ///< s for an update and for a form load
    std::optional<FormError> updateError;
    bool formAvailable = true;
    std::optional<FormError> formLoadError;
    std::optional<FormError> formShowError;
    float formDuration = 1.0f;  ///< s until the player dismisses a shown form
};

struct AnalyticsScript {
    DependencyStatus dependency = DependencyStatus::Available;
    float latency = 0.1f;  ///< s
};

/// A real-time update of the remote values, `delay` seconds after the first listener.
struct ConfigUpdateScript {
    float delay = 1.0f;  ///< s
    std::map<std::string, bool> values;
    std::optional<std::string> error;
};

struct RemoteConfigScript {
    FetchOutcome fetch = FetchOutcome::Success;
    float fetchLatency = 0.5f;           ///< s
    float throttleSeconds = 3600.0f;     ///< s a throttled fetch stays throttled
    std::map<std::string, bool> values;  ///< what a successful fetch brings
    float defaultsLatency = 0.05f;       ///< s
    float activateLatency = 0.05f;       ///< s
    std::vector<ConfigUpdateScript> updates;
};

/// How every simulated service behaves. The default succeeds everywhere after short latencies.
struct ServiceScript {
    AdNetworkScript adNetwork;
    FallbackScript fallback;
    ConsentScript consent;
    AnalyticsScript analytics;
    RemoteConfigScript remoteConfig;

    /// Missing keys keep their defaults; a value of the wrong kind is an error line naming
    /// its key, and the default stays.
    static ServiceScript FromJson(const nlohmann::json& json);
};

/// The script every new world's services start from. Tests set a world's own script with
/// ServicesSystem::SetScript instead.
class Services {
  public:
    /// The `--services FILE` option. A missing or unreadable file, bad JSON or JSON that is not
    /// an object is an error line, and the script in force stays; false then. The current world's
    /// services take the new script too.
    static bool LoadScriptFile(const std::string& path);
    static void SetScript(ServiceScript script);
    static const ServiceScript& script();
};

}  // namespace engine
