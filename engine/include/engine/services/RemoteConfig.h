#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"

namespace engine {

class Object;

enum class TaskStatus { Completed, Faulted, Canceled };

/// How an asynchronous service call ended.
struct ServiceTask {
    TaskStatus status = TaskStatus::Completed;

    bool IsCompleted() const { return status == TaskStatus::Completed; }
    bool IsFaulted() const { return status == TaskStatus::Faulted; }
    bool IsCanceled() const { return status == TaskStatus::Canceled; }
};

enum class LastFetchStatus { Success, Failure, Pending };
/// Other is any failure that is neither throttling nor an error of the service.
enum class FetchFailureReason { Other, Throttled, Error };

struct ConfigInfo {
    /// Pending until a fetch has ended, and while one is under way.
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Other;
    DateTime throttledEndTime;  ///< local time; meaningful after a throttled fetch
    DateTime fetchTime;         ///< local time of the last successful fetch
};

enum class ValueSource { StaticValue, DefaultValue, RemoteValue };

class ConfigValue {
  public:
    ConfigValue() = default;
    ConfigValue(bool value, ValueSource source) : value_(value), source_(source) {}
    bool booleanValue() const { return value_; }
    ValueSource source() const { return source_; }

  private:
    bool value_ = false;
    ValueSource source_ = ValueSource::StaticValue;
};

struct ConfigUpdateEventArgs {
    std::vector<std::string> updatedKeys;  ///< sorted
    std::optional<std::string> error;
};

/// Remote switches: defaults, fetched values and the activated values the game reads. Main
/// thread only; continuations run on the main thread at a later frame's dispatch point.
class RemoteConfig {
  public:
    using UpdateListener = std::function<void(const ConfigUpdateEventArgs&)>;

    static void SetDefaultsAsync(std::map<std::string, bool> defaults,
                                 std::function<void()> continuation);
    /// A successful fetch younger than `cacheExpiration` answers from the cache; zero always
    /// asks the service.
    static void FetchAsync(TimeSpan cacheExpiration,
                           std::function<void(const ServiceTask&)> continuation);
    /// Makes the fetched values the ones GetValue reads; true when that changed anything.
    static void ActivateAsync(std::function<void(bool activated)> continuation);
    static ConfigInfo info();
    /// The activated value, else the default, else false.
    static ConfigValue GetValue(std::string_view key);

    /// Real-time updates: new values are fetched (not activated) and the listener is told which
    /// keys changed. A listener with an owner ends with it.
    static void AddOnConfigUpdateListener(const Object* owner, UpdateListener listener);
};

}  // namespace engine
