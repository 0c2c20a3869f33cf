#pragma once
#include <memory>
#include <vector>

#include "RoutineState.h"
#include "engine/core/Routine.h"

namespace engine {
class World;
}

namespace engine::detail {

/// The world's started routines: starts them, resumes each at the frame phase its wait names
/// and ends those whose owner stopped them, was deactivated or was destroyed.
class RoutineScheduler {
  public:
    explicit RoutineScheduler(const World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    /// Runs the body up to its first wait at once; null when the owner cannot run routines.
    std::shared_ptr<RoutineState> Start(Behaviour* owner, Routine routine);
    void Stop(const RoutineHandle& handle);
    void StopAll(const Behaviour* owner);
    void Resume(WaitKind phase);
    /// Ends every routine without resuming it.
    void Clear();

  private:
    bool IsReady(RoutineState& state, WaitKind phase) const;

    const World& world_;
    std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine::detail
