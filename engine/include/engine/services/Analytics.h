#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableUpdateRequired,
    UnavailableOther
};

/// Named events, kept in memory for the current world and appended as JSON lines
/// ({"event": name, "time": "YYYY-MM-DD HH:MM:SS"}) to the analytics file. Main thread only.
class Analytics {
  public:
    /// Checks the SDK's dependencies; `continuation` gets the result on the main thread.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    /// Dropped with a warning after the check has answered that dependencies are unavailable.
    static void LogEvent(std::string_view name);

    /// Events of the current world, oldest first.
    static std::vector<std::string> loggedEvents();

    /// An empty path (the default) means "analytics.jsonl" in the preferences' data directory.
    static void SetLogFile(std::string path);
    static std::string logFile();
};

}  // namespace engine
