#include "engine/core/Tasks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

namespace engine {

namespace {
std::atomic<bool> g_shuttingDown{false};
}  // namespace

namespace detail {

struct TaskState : std::enable_shared_from_this<TaskState> {
    enum Phase { Queued, Running, Done };

    std::function<void(CancellationToken)> work;
    std::function<void()> continuation;
    std::weak_ptr<MainThreadQueue> queue;  ///< the queue of the world that started the task
    std::atomic<bool> cancelled{false};
    std::atomic<int> phase{Queued};
    std::mutex mutex;
    std::condition_variable finished;

    /// Runs the work if no other thread has claimed it; the loser of the claim does nothing.
    static void Execute(const std::shared_ptr<TaskState>& task) {
        int expected = Queued;
        if (!task->phase.compare_exchange_strong(expected, Running)) return;
        auto work = std::move(task->work);
        if (!task->cancelled.load()) {
            try {
                work(CancellationToken(task));
            } catch (const std::exception& e) {
                Debug::LogError(std::string("A worker task failed: ") + e.what());
            } catch (...) {
                Debug::LogError("A worker task failed");
            }
        }
        work = nullptr;  // captured state dies here, off the main thread's frame
        task->PostContinuation();
        task->Finish();
    }

    /// Marks a task that never ran as done, e.g. when the pool shuts down.
    static void Drop(const std::shared_ptr<TaskState>& task) {
        int expected = Queued;
        if (!task->phase.compare_exchange_strong(expected, Running)) return;
        task->cancelled.store(true);
        task->work = nullptr;
        task->continuation = nullptr;
        task->Finish();
    }

    void PostContinuation() {
        if (!continuation) return;
        if (cancelled.load()) {
            continuation = nullptr;
            return;
        }
        // The state owns the continuation until it runs or is skipped; clearing it then breaks
        // any cycle through a handle the continuation captured.
        // A world that has ended takes its calls with it; the continuation then never runs.
        auto target = queue.lock();
        if (!target) {
            continuation = nullptr;
            return;
        }
        target->Post([task = shared_from_this()] {
            auto call = std::move(task->continuation);
            task->continuation = nullptr;
            if (call && !task->cancelled.load()) call();
        });
    }

    void Finish() {
        {
            std::lock_guard lock(mutex);
            phase.store(Done);
        }
        finished.notify_all();
    }
};

}  // namespace detail

namespace {

using detail::TaskState;

class WorkerPool {
  public:
    WorkerPool() {
        // Statics built before the pool are destroyed after it: a running task may still log
        // while the pool joins it at exit. Continuations hold their queue weakly, so a queue
        // gone first only drops them.
        Debug::RemoveSink(nullptr);
        const unsigned hardware = std::thread::hardware_concurrency();
        const unsigned count = std::max(1u, hardware == 0 ? 1u : hardware - 1);
        workers_.reserve(count);
        for (unsigned i = 0; i < count; ++i) workers_.emplace_back([this] { WorkLoop(); });
    }

    ~WorkerPool() {
        std::deque<std::shared_ptr<TaskState>> dropped;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            g_shuttingDown.store(true);
            dropped.swap(queue_);
        }
        wake_.notify_all();
        for (auto& task : dropped) TaskState::Drop(task);
        for (auto& worker : workers_) worker.join();
    }

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Push(std::shared_ptr<TaskState> task) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(task));
        }
        wake_.notify_one();
    }

    int Count() const { return static_cast<int>(workers_.size()); }

  private:
    void WorkLoop() {
        for (;;) {
            std::shared_ptr<TaskState> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_) return;
                task = std::move(queue_.front());
                queue_.pop_front();
            }
            TaskState::Execute(task);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<TaskState>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

WorkerPool& Pool() {
    static WorkerPool pool;
    return pool;
}

}  // namespace

bool CancellationToken::IsCancellationRequested() const {
    return g_shuttingDown.load() || (state_ && state_->cancelled.load());
}

bool TaskHandle::IsCompleted() const {
    return !state_ || state_->phase.load() == TaskState::Done;
}

void TaskHandle::Cancel() {
    if (state_) state_->cancelled.store(true);
}

bool TaskHandle::IsCancelled() const {
    return state_ && state_->cancelled.load();
}

void TaskHandle::Wait() const {
    if (!state_) return;
    TaskState::Execute(state_);
    std::unique_lock lock(state_->mutex);
    state_->finished.wait(lock, [this] { return state_->phase.load() == TaskState::Done; });
}

TaskHandle Tasks::Run(std::function<void(CancellationToken)> work) {
    return Run(std::move(work), nullptr);
}

TaskHandle Tasks::Run(std::function<void(CancellationToken)> work,
                      std::function<void()> continuationOnMainThread) {
    if (!work) {
        Debug::LogError("Tasks::Run got no work; nothing was started");
        return {};
    }
    auto task = std::make_shared<TaskState>();
    task->work = std::move(work);
    task->continuation = std::move(continuationOnMainThread);
    if (task->continuation) task->queue = MainThreadQueue::DefaultHandle();
    Pool().Push(task);
    return TaskHandle(std::move(task));
}

bool Tasks::IsSupported() {
    return true;
}

int Tasks::WorkerCount() {
    return Pool().Count();
}

}  // namespace engine
