#pragma once
#include <functional>
#include <memory>
#include <type_traits>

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
    friend class RepeatingTask;
    explicit TaskHandle(std::shared_ptr<detail::TaskState> state) : state_(std::move(state)) {}
    std::shared_ptr<detail::TaskState> state_;
};

/// One piece of work run on the pool again and again, one run at a time, for work repeated
/// every frame: the work and the task's state are made once, so a Start after the first
/// allocates nothing. There is no continuation: the owner asks IsCompleted() on its own thread
/// and takes the results then. Destroying it cancels a run in flight; that run still finishes
/// on its worker, and what the work captured lives until it has.
class RepeatingTask {
  public:
    RepeatingTask() = default;  ///< no work: Start refuses
    explicit RepeatingTask(std::function<void(CancellationToken)> work);
    RepeatingTask(RepeatingTask&& other) noexcept = default;
    RepeatingTask& operator=(RepeatingTask&& other) noexcept;
    ~RepeatingTask();

    /// Queues a run with a fresh cancellation; false, with nothing queued, while the last run
    /// has not completed or when there is no work.
    bool Start();
    /// No run is queued or running (also before the first Start).
    bool IsCompleted() const;
    /// Asks the run in flight to stop; a queued run does not start.
    void Cancel();
    bool IsCancelled() const;
    /// Blocks until IsCompleted(), running a queued run on the waiting thread.
    void Wait() const;

  private:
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

    /// Calls body(i) once for every i in [0, count) on up to `threads` threads, the calling one
    /// among them, and returns when every call has returned. Workers busy with tasks are not
    /// waited for: the caller does what nobody else picks up. Allocates nothing, for short
    /// data-parallel phases of a step; the body must not throw. A call made while another one
    /// runs, or from inside a body, runs on the calling thread alone.
    template <class Body>
    static void ParallelFor(int count, int threads, Body&& body) {
        using Fn = std::remove_reference_t<Body>;
        ParallelFor(
            count, threads, [](void* context, int i) { (*static_cast<Fn*>(context))(i); },
            const_cast<void*>(static_cast<const void*>(&body)));
    }
    static void ParallelFor(int count, int threads, void (*body)(void*, int), void* context);
};

}  // namespace engine
