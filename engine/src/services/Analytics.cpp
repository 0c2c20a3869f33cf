/*
 * Keeps a world's analytics events in memory and appends accepted ones as JSON lines to a log
 * file. LogEvent first checks the dependency answer, then stores the name and hands it to Append.
 * The path setting is shared by the whole process, while the events and the answer belong to one
 * world, so a new world starts with an empty list but the same setting.
 */
#include "engine/services/Analytics.h"

#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/data/Json.h"
#include "engine/data/Preferences.h"
#include "engine/services/ServicesSystem.h"

namespace engine {

namespace {

/// The analytics SDK's state in one world.
struct AnalyticsState : WorldSystem {
    explicit AnalyticsState(World&) {}
    std::optional<DependencyStatus> dependency;  ///< empty until the check has answered
    std::vector<std::string> events;
    std::set<std::string> unwritablePaths;  ///< reported once each
};

// A function-local static is built on first use, so a path can be set before a world exists.
std::string& LogFileSetting() {
    static std::string path;
    return path;
}

void Append(AnalyticsState& state, std::string_view name) {
    const std::string path = Analytics::logFile();
    if (path.empty()) {
        if (state.unwritablePaths.insert(path).second)
            Debug::LogError("Analytics: no data directory; events are kept in memory only");
        return;
    }
    OrderedJson line;
    line["event"] = std::string(name);
    line["time"] = Clock::Now().ToString();
    std::ofstream file(path, std::ios::app | std::ios::binary);
    if (file) file << WriteJson(line) << '\n';
    // The stream state covers a failed open as well as a failed insertion. The set limits the
    // error to one per path and world, while later events still try the file.
    if (!file && state.unwritablePaths.insert(path).second)
        Debug::LogError("Analytics: cannot write \"" + path + "\"; events are kept in memory only");
}

}  // namespace

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    auto* services = ServicesSystem::ForCall("Analytics::CheckAndFixDependenciesAsync");
    if (!services) return;
    const AnalyticsScript& script = services->script().analytics;
    // The status is copied now, so a script changed during the latency does not alter the answer.
    services->Schedule(script.latency, [services, status = script.dependency,
                                        continuation = std::move(continuation)] {
        services->world().System<AnalyticsState>().dependency = status;
        if (continuation) continuation(status);
    });
}

void Analytics::LogEvent(std::string_view name) {
    auto* services = ServicesSystem::ForCall("Analytics::LogEvent");
    if (!services) return;
    if (name.empty()) {
        Debug::LogError("Analytics::LogEvent got an empty event name; skipped");
        return;
    }
    auto& state = services->world().System<AnalyticsState>();
    // A check that has not answered does not block events; only an answer other than Available
    // drops them.
    if (state.dependency && *state.dependency != DependencyStatus::Available) {
        Debug::LogWarning("Analytics: event \"" + std::string(name) +
                          "\" dropped: the dependencies are not available");
        return;
    }
    state.events.emplace_back(name);
    Append(state, name);
}

std::vector<std::string> Analytics::loggedEvents() {
    World* world = World::Current();
    const auto* state = world ? world->FindSystem<AnalyticsState>() : nullptr;
    return state ? state->events : std::vector<std::string>{};
}

void Analytics::SetLogFile(std::string path) {
    LogFileSetting() = std::move(path);
}

std::string Analytics::logFile() {
    // An explicit path wins; otherwise a data directory "/data" gives "/data/analytics.jsonl".
    if (!LogFileSetting().empty()) return LogFileSetting();
    const std::string directory = Preferences::DataDirectory();
    return directory.empty() ? std::string() : directory + "/analytics.jsonl";
}

}  // namespace engine
