#pragma once
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Calls handed to the main thread from any thread. The World drains the default queue once
/// per frame at its dispatch point, so posted calls run between two behaviours' hooks, never
/// in the middle of one.
class MainThreadQueue {
  public:
    /// Safe from any thread; the call runs at the next Drain().
    void Post(std::function<void()> call);
    /// Runs, in posting order, every call posted before it began, on the calling thread. Calls
    /// posted while it runs wait for the next drain, so a call that reposts itself cannot
    /// starve the frame.
    void Drain();
    std::size_t PendingCount() const;

    /// The queue the World drains and worker-task continuations go to.
    static MainThreadQueue& Default();
    /// True on the thread that started the process.
    static bool IsMainThread();

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
