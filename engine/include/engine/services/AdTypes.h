#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// The ad formats of the primary network; the behaviour script is written per format.
enum class AdFormat { Banner, Interstitial, Rewarded, RewardedInterstitial, AppOpen };

/// Targeting is not simulated: every request is answered alike, so a request carries nothing.
struct AdRequest {};

/// Why a load or a show did not happen.
struct AdError {
    static constexpr int kInternalError = 0;
    static constexpr int kInvalidRequest = 1;
    static constexpr int kNetworkError = 2;
    static constexpr int kNoFill = 3;
    static constexpr int kAdNotReady = 4;  ///< shown before it loaded, after Destroy or twice
    static constexpr int kAnotherAdShowing = 5;

    int code = kInternalError;
    std::string message;

    /// "Code: <code>, Message: <message>"
    std::string ToString() const;
};

/// What an impression earned.
struct AdValue {
    std::int64_t value = 0;  ///< millionths of the currency unit
    std::string currencyCode;
};

/// What a rewarded format grants when the player has watched it.
struct Reward {
    double amount = 0;
    std::string type;
};

/// Which ad answered a load.
struct ResponseInfo {
    std::string responseId;
    std::string mediationAdapterClassName;

    /// "ResponseId: <id>, Adapter: <adapter>"
    std::string ToString() const;
};

struct AdSize {
    int width = 0;   ///< density-independent pixels
    int height = 0;  ///< density-independent pixels

    static AdSize Banner() { return {320, 50}; }
    static AdSize MediumRectangle() { return {300, 250}; }
    friend bool operator==(const AdSize&, const AdSize&) = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class AdapterState { NotReady, Ready };

/// One mediation adapter as the network's initialisation reports it.
struct AdapterStatus {
    std::string name;
    AdapterState initializationState = AdapterState::NotReady;
    std::string description;
};

/// The answer to AdNetwork::Initialize: every adapter, in the order the network lists them.
struct InitializationStatus {
    std::vector<AdapterStatus> adapterStatuses;
};

}  // namespace engine
