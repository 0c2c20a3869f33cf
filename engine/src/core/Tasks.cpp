#include "engine/core/Tasks.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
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
    bool repeating = false;  ///< the work stays for the next run (RepeatingTask)
    bool queued = false;     ///< an entry waits in the pool's queue; guarded by its mutex
    std::weak_ptr<MainThreadQueue> queue;  ///< the queue of the world that started the task
    std::atomic<bool> cancelled{false};
    std::atomic<int> phase{Queued};
    std::mutex mutex;
    std::condition_variable finished;

    /// Runs the work if no other thread has claimed it; the loser of the claim does nothing.
    static void Execute(const std::shared_ptr<TaskState>& task) {
        int expected = Queued;
        if (!task->phase.compare_exchange_strong(expected, Running)) return;
        if (task->repeating) {
            if (!task->cancelled.load()) Call(task->work, task);
            task->Finish();
            return;
        }
        auto work = std::move(task->work);
        if (!task->cancelled.load()) Call(work, task);
        work = nullptr;  // captured state dies here, off the main thread's frame
        task->PostContinuation();
        task->Finish();
    }

    static void Call(const std::function<void(CancellationToken)>& work,
                     const std::shared_ptr<TaskState>& task) {
        try {
            work(CancellationToken(task));
        } catch (const std::exception& e) {
            Debug::LogError(std::string("A worker task failed: ") + e.what());
        } catch (...) {
            Debug::LogError("A worker task failed");
        }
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

/// The pool's first-in first-out queue on one growing array: once it has held as many tasks as
/// ever wait at once, pushing and popping allocate nothing (a deque would allocate a block every
/// few dozen tasks).
class TaskQueue {
  public:
    bool empty() const { return head_ == items_.size(); }
    void push(std::shared_ptr<TaskState> task) { items_.push_back(std::move(task)); }
    std::shared_ptr<TaskState> pop() {
        std::shared_ptr<TaskState> task = std::move(items_[head_++]);
        if (head_ == items_.size()) {
            items_.clear();
            head_ = 0;
        } else if (head_ >= kCompactAt && head_ * 2 >= items_.size()) {
            items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(head_));
            head_ = 0;
        }
        return task;
    }

  private:
    static constexpr size_t kCompactAt = 64;  ///< popped slots kept before they are moved out
    std::vector<std::shared_ptr<TaskState>> items_;
    size_t head_ = 0;
};

/// One ParallelFor in flight: indices are claimed one at a time by the caller and the workers
/// that join it.
struct Batch {
    void (*body)(void*, int) = nullptr;
    void* context = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    int seats = 0;    ///< workers that may still join; guarded by the pool's mutex
    int working = 0;  ///< workers inside; likewise

    void Drain() {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) body(context, i);
    }
};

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
        TaskQueue dropped;
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
            g_shuttingDown.store(true);
            std::swap(dropped, queue_);
        }
        wake_.notify_all();
        while (!dropped.empty()) TaskState::Drop(dropped.pop());
        for (auto& worker : workers_) worker.join();
    }

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Push(std::shared_ptr<TaskState> task) {
        {
            std::lock_guard lock(mutex_);
            // A repeating task whose last entry still waits (its run was taken by a Wait) is
            // run from that entry: the queue never holds more than one entry per task.
            if (task->queued) return;
            task->queued = true;
            queue_.push(std::move(task));
        }
        wake_.notify_one();
    }

    int Count() const { return static_cast<int>(workers_.size()); }

    void ParallelFor(Batch& batch, int helpers) {
        {
            std::lock_guard lock(mutex_);
            if (batch_ || stopping_) helpers = 0;
            if (helpers > 0) {
                batch.seats = helpers;
                batch_ = &batch;
            }
        }
        for (int i = 0; i < helpers; ++i) wake_.notify_one();
        batch.Drain();
        if (helpers == 0) return;
        std::unique_lock lock(mutex_);
        batch_ = nullptr;  // nobody joins any more; wait for those inside
        batchDone_.wait(lock, [&] { return batch.working == 0; });
    }

  private:
    void WorkLoop() {
        for (;;) {
            std::shared_ptr<TaskState> task;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] {
                    return stopping_ || !queue_.empty() || (batch_ && batch_->seats > 0);
                });
                if (stopping_) return;
                if (batch_ && batch_->seats > 0) {
                    Batch* batch = batch_;
                    --batch->seats;
                    ++batch->working;
                    lock.unlock();
                    batch->Drain();
                    lock.lock();
                    if (--batch->working == 0) batchDone_.notify_all();
                    continue;
                }
                task = queue_.pop();
                task->queued = false;
            }
            TaskState::Execute(task);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable batchDone_;
    TaskQueue queue_;
    Batch* batch_ = nullptr;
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

RepeatingTask::RepeatingTask(std::function<void(CancellationToken)> work) {
    if (!work) {
        Debug::LogError("RepeatingTask got no work; it will never start");
        return;
    }
    state_ = std::make_shared<TaskState>();
    state_->work = std::move(work);
    state_->repeating = true;
    state_->phase.store(TaskState::Done);
}

RepeatingTask& RepeatingTask::operator=(RepeatingTask&& other) noexcept {
    if (this != &other) {
        Cancel();
        state_ = std::move(other.state_);
    }
    return *this;
}

RepeatingTask::~RepeatingTask() {
    Cancel();
}

bool RepeatingTask::Start() {
    if (!state_ || !IsCompleted()) return false;
    state_->cancelled.store(false);
    state_->phase.store(TaskState::Queued);
    Pool().Push(state_);
    return true;
}

bool RepeatingTask::IsCompleted() const {
    return TaskHandle(state_).IsCompleted();
}

void RepeatingTask::Cancel() {
    if (state_) state_->cancelled.store(true);
}

bool RepeatingTask::IsCancelled() const {
    return state_ && state_->cancelled.load();
}

void RepeatingTask::Wait() const {
    TaskHandle(state_).Wait();
}

bool Tasks::IsSupported() {
    return true;
}

int Tasks::WorkerCount() {
    return Pool().Count();
}

void Tasks::ParallelFor(int count, int threads, void (*body)(void*, int), void* context) {
    if (count <= 0 || !body) return;
    Batch batch;
    batch.body = body;
    batch.context = context;
    batch.count = count;
    const int helpers = std::min(threads, count) - 1;
    if (helpers <= 0) {
        batch.Drain();
        return;
    }
    WorkerPool& pool = Pool();
    pool.ParallelFor(batch, std::min(helpers, pool.Count()));
}

}  // namespace engine
