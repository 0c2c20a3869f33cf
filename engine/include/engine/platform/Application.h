#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork,
};

/// "none", "carrier" or "lan" (the command line's words); nothing for any other text.
std::optional<NetworkReachability> ParseNetworkReachability(std::string_view text);

enum class RuntimePlatform { Desktop, Phone };

/// The running application as the game sees it. Settings (identifier, version, reachability,
/// frame rate, platform) are process-wide; the run state (quit request, pause, focus) belongs
/// to the current world, so every fresh world starts running, unpaused and focused.
/// Main thread only.
class Application {
  public:
    /// Marks the run as ending and sends OnApplicationQuit to every active behaviour, once per
    /// world; the host stops after the current frame. Further calls do nothing.
    static void Quit();
    static bool isQuitRequested();

    /// Hands an http or https address to the host's opener; any other address is refused with
    /// an error line and nothing is opened. The headless host logs the address.
    static void OpenURL(std::string_view url);
    /// The host's way of opening a checked address; an empty handler logs it (headless).
    using UrlHandler = std::function<void(const std::string& url)>;
    static void SetUrlHandler(UrlHandler handler);

    /// Reverse-domain id of the application, used to address its store page.
    static const std::string& identifier();
    static void SetIdentifier(std::string identifier);
    static const std::string& version();
    static void SetVersion(std::string version);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    /// Frames per second the window host aims for; zero or less means the display's own rate.
    /// The headless host always runs its fixed frame delta.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    /// True while a world runs: the engine has no authoring mode.
    static bool isPlaying();
    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool isMobilePlatform();

    /// The host reports the application going to the background and back, and the window
    /// losing and regaining focus; each change reaches the active behaviours as
    /// OnApplicationPause / OnApplicationFocus. A repeat of the current state sends nothing.
    static void SetPaused(bool paused);
    static bool isPaused();
    static void SetFocused(bool focused);
    static bool isFocused();
};

}  // namespace engine
