#pragma once
#include <functional>
#include <memory>

namespace engine {

namespace detail {
struct TaskState;
}

/// Handed to the work of a task; long work polls it and returns early once it is set.
class CancellationToken {
  public:
    CancellationToken() = default;  ///< a token nobody can cancel
    /// Set by TaskHandle::Cancel() and when the process shuts the pool down.
    bool IsCancellationRequested() const;

  private:
    friend struct detail::TaskState;
    explicit CancellationToken(std::shared_ptr<const detail::TaskState> state)
        : state_(std::move(state)) {}
    std::shared_ptr<const detail::TaskState> state_;
};

/// Shared view of one task; copies observe and control the same task. A default handle has no
/// task and reads as completed.
class TaskHandle {
  public:
    TaskHandle() = default;

    /// The work has returned, or was dropped because it was cancelled before it started.
    bool IsCompleted() const;
    /// Asks the work to stop and drops the continuation if it has not run yet. Work that has not
    /// started does not start.
    void Cancel();
    bool IsCancelled() const;
    /// Blocks until IsCompleted(). Work still queued runs on the waiting thread instead, so a
    /// wait never depends on a free worker.
    void Wait() const;

  private:
    friend class Tasks;
    explicit TaskHandle(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

/// A pool of worker threads (hardware threads - 1, at least one), started at the first Run
/// and joined when the process exits; work still queued then is dropped as cancelled.
class Tasks {
  public:
    static TaskHandle Run(std::function<void(CancellationToken)> work);
    /// The continuation is posted to MainThreadQueue::Default() as it was when Run was called
    /// (the current world's queue) once the work has returned, and runs at its next drain
    /// unless the task was cancelled or that world has ended by then. Call it on the main
    /// thread.
    static TaskHandle Run(std::function<void(CancellationToken)> work,
                          std::function<void()> continuationOnMainThread);
    static bool IsSupported();
    static int WorkerCount();
};

}  // namespace engine
