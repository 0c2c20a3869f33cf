/*
 * Threads hand over calls with Post, and the thread that calls Drain runs them in posting order.
 * The default queue is the current world's, or a process-wide one while no world exists.
 */
#include "engine/core/MainThread.h"

#include <exception>
#include <string>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace engine {

namespace {

const std::thread::id& MainThreadId() {
    // The first caller fixes the id for good, which is why the initialiser below forces that call
    // at startup.
    static const std::thread::id id = std::this_thread::get_id();
    return id;
}

// Static initialisation runs on the thread that starts the process, before any worker exists.
[[maybe_unused]] const bool g_mainThreadCaptured = (MainThreadId(), true);

}  // namespace

void MainThreadQueue::Post(std::function<void()> call) {
    if (!call) {
        Debug::LogError("MainThreadQueue::Post got an empty call; skipped");
        return;
    }
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(call));
}

void MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) return;
        // Calls run from the local batch with the mutex released, so they may Post themselves;
        // what they add waits for the next Drain.
        batch.swap(pending_);
    }
    for (auto& call : batch) {
        // Caught per call, so one failure does not drop the rest of the batch.
        try {
            call();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("A call posted to the main thread failed: ") + e.what());
        } catch (...) {
            Debug::LogError("A call posted to the main thread failed");
        }
    }
}

std::size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

namespace {
const std::shared_ptr<MainThreadQueue>& ProcessQueue() {
    static const auto queue = std::make_shared<MainThreadQueue>();
    return queue;
}
}  // namespace

MainThreadQueue& MainThreadQueue::Default() {
    if (World* world = World::Current()) return world->mainThreadQueue();
    return *ProcessQueue();
}

// The handle keeps no queue alive, so holders must lock() it and handle null.
std::weak_ptr<MainThreadQueue> MainThreadQueue::DefaultHandle() {
    if (World* world = World::Current()) return world->mainThreadQueue_;
    return ProcessQueue();
}

bool MainThreadQueue::IsMainThread() {
    return std::this_thread::get_id() == MainThreadId();
}

}  // namespace engine
