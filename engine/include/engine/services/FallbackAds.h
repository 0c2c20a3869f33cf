#pragma once
#include <string>

namespace engine {

enum class FallbackInitializationError {
    Unknown,
    InternalError,
    InvalidArgument,
    AdBlockerDetected
};
enum class FallbackLoadError {
    Unknown,
    InitializeFailed,
    InternalError,
    InvalidArgument,
    NoFill,
    Timeout
};
enum class FallbackShowError {
    Unknown,
    NotInitialized,
    NotReady,
    VideoPlayerError,
    InvalidArgument,
    NoConnection,
    AlreadyShowing,
    InternalError,
    Timeout,
};
enum class ShowCompletionState { Completed, Skipped, Unknown };

/// The enumerator's name, e.g. "NotReady"; log lines print the kinds this way.
const char* ToString(FallbackInitializationError error);
const char* ToString(FallbackLoadError error);
const char* ToString(FallbackShowError error);
const char* ToString(ShowCompletionState state);

class IFallbackInitializationListener {
  public:
    virtual ~IFallbackInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(FallbackInitializationError error,
                                        const std::string& message) = 0;
};

class IFallbackLoadListener {
  public:
    virtual ~IFallbackLoadListener() = default;
    virtual void OnVideoAdLoaded(const std::string& placementId) = 0;
    virtual void OnVideoAdFailedToLoad(const std::string& placementId, FallbackLoadError error,
                                       const std::string& message) = 0;
};

class IFallbackShowListener {
  public:
    virtual ~IFallbackShowListener() = default;
    virtual void OnVideoAdShowFailure(const std::string& placementId, FallbackShowError error,
                                      const std::string& message) = 0;
    virtual void OnVideoAdShowStart(const std::string& placementId) = 0;
    virtual void OnVideoAdShowClick(const std::string& placementId) = 0;
    virtual void OnVideoAdShowComplete(const std::string& placementId,
                                       ShowCompletionState state) = 0;
};

/// The fallback ad network: placements by name, each loaded once per show. Main thread only.
/// A listener that is a component is dropped once the component is destroyed; any other
/// listener must outlive its answer. A null listener is allowed and hears nothing.
class FallbackAds {
  public:
    /// An empty game id fails with InvalidArgument.
    static void Initialize(const std::string& gameId, bool testMode,
                           IFallbackInitializationListener* listener);
    /// Before a successful initialisation the load fails with InitializeFailed.
    static void Load(const std::string& placementId, IFallbackLoadListener* listener);
    /// A placement that is not loaded, a show before initialisation and a show while another
    /// full-screen ad is up answer with a show failure.
    static void Show(const std::string& placementId, IFallbackShowListener* listener);

    static bool isInitialized();
    static bool testMode();
};

}  // namespace engine
