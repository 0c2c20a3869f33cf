#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

/// Calls handed to the main thread from any thread. Each World has its own queue and drains it
/// once per frame at its dispatch point, so posted calls run between two behaviours' hooks,
/// never in the middle of one; calls still queued when the world ends go with it.
class MainThreadQueue {
  public:
    /// Safe from any thread; the call runs at the next Drain().
    void Post(std::function<void()> call);
    /// Runs, in posting order, every call posted before it began, on the calling thread. Calls
    /// posted while it runs wait for the next drain, so a call that reposts itself cannot
    /// starve the frame.
    void Drain();
    std::size_t PendingCount() const;

    /// The current world's queue, or the process's own one while no world exists (drained by
    /// whoever runs without a world). Main thread only: the current world is main-thread state.
    static MainThreadQueue& Default();
    /// Default() held weakly, for a worker that posts later: a post after its world has ended
    /// finds no queue and is dropped.
    static std::weak_ptr<MainThreadQueue> DefaultHandle();
    /// True on the thread that started the process.
    static bool IsMainThread();

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace engine
