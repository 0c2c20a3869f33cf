#include "engine/core/Tasks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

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

/// A worker idle for less than this keeps polling for work instead of sleeping: a step's
/// parallel phases come a few hundred microseconds apart, and waking a sleeping thread costs
/// about as much as the phase itself. It polls between yields, so on a busy machine the core
/// goes to whoever else wants it.
constexpr auto kSpinBeforeSleep = std::chrono::microseconds(1000);

/// Pauses the caller spins through while joined workers finish before it yields its core.
constexpr int kCallerSpins = 20000;

void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

/// Claims a ParallelFor thread makes on average: neighbouring indices claimed together keep
/// neighbouring data on one core and the shared counter quiet, while several claims each still
/// even out items of uneven cost.
constexpr int kClaimsPerThread = 8;

/// One thread's share of a ParallelFor: a run of neighbouring indices it claims first.
struct alignas(64) Share {
    std::atomic<int> next{0};
    int end = 0;
};

/// The pool's one ParallelFor slot. The caller fills it and opens seats for the first workers
/// of the pool; each takes a seat (spinning ones at once, sleeping ones once woken) and claims
/// from its own share first, then from the others', as the caller does. A worker thus meets the
/// same indices every call, and their data stays in its cache, while a worker that is late or
/// busy only has its share done by the others. The caller then closes the seats and waits only
/// for the workers that sat down.
struct Batch {
    explicit Batch(int maxShares) : shares(std::make_unique<Share[]>(maxShares)) {}

    void (*body)(void*, int) = nullptr;
    void* context = nullptr;
    int chunk = 1;  ///< indices taken at a claim
    /// The caller and the helpers. Atomic: a worker that saw the last call's seats may read it
    /// while the next call opens; whatever it reads, only a seat taken decides that it joins.
    std::atomic<int> sharing{1};
    std::unique_ptr<Share[]> shares;  ///< [0] the caller's, [1 + w] worker w's
    std::atomic<int> seats{0};        ///< workers that may still join; 0 while closed
    std::atomic<int> finished{0};     ///< workers that joined and have drained

    void Open(int count, int helpers) {
        const int n = helpers + 1;
        sharing.store(n, std::memory_order_relaxed);
        chunk = std::max(1, count / (kClaimsPerThread * n));
        for (int s = 0; s < n; ++s) {
            shares[s].next.store(count * s / n, std::memory_order_relaxed);
            shares[s].end = count * (s + 1) / n;
        }
        finished.store(0, std::memory_order_relaxed);
        seats.store(helpers);  // publishes the fields above
    }

    /// Claims from share `own` until it is empty, then from the others in turn.
    void Drain(int own) {
        const int n = sharing.load(std::memory_order_relaxed);
        for (int k = 0; k < n; ++k) {
            Share& share = shares[(own + k) % n];
            for (int i = share.next.fetch_add(chunk, std::memory_order_relaxed); i < share.end;
                 i = share.next.fetch_add(chunk, std::memory_order_relaxed))
                for (int j = i, end = std::min(share.end, i + chunk); j < end; ++j)
                    body(context, j);
        }
    }

    /// Worker `worker` of the pool joins when a seat is free and the call wants it.
    bool TakeSeat(int worker) {
        int free = seats.load(std::memory_order_acquire);
        if (free <= 0 || worker + 1 >= sharing.load(std::memory_order_relaxed)) return false;
        while (free > 0)
            if (seats.compare_exchange_weak(free, free - 1, std::memory_order_acquire)) return true;
        return false;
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
        asleep_ = std::make_unique<std::atomic<bool>[]>(count);
        workers_.reserve(count);
        for (unsigned i = 0; i < count; ++i)
            workers_.emplace_back([this, i] { WorkLoop(static_cast<int>(i)); });
    }

    ~WorkerPool() {
        TaskQueue dropped;
        {
            std::lock_guard lock(mutex_);
            stopping_.store(true);
            g_shuttingDown.store(true);
            std::swap(dropped, queue_);
            queued_.store(0);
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
            queued_.fetch_add(1);
        }
        wake_.notify_one();
    }

    int Count() const { return static_cast<int>(workers_.size()); }

    void ParallelFor(void (*body)(void*, int), void* context, int count, int helpers) {
        if (batchInUse_.exchange(true, std::memory_order_acquire)) {
            // Another call holds the slot (or this is one from inside a body): run alone.
            for (int i = 0; i < count; ++i) body(context, i);
            return;
        }
        batch_.body = body;
        batch_.context = context;
        batch_.Open(count, helpers);
        // Workers already spinning take their seats at once; the call's sleepers are woken.
        bool wake = false;
        for (int w = 0; w < helpers && !wake; ++w) wake = asleep_[w].load();
        if (wake) {
            // Taking the lock orders this after a sleeper's last look at the seats.
            { std::lock_guard lock(mutex_); }
            wake_.notify_all();
        }
        batch_.Drain(0);
        const int joined = helpers - batch_.seats.exchange(0, std::memory_order_acq_rel);
        // Those who joined are each at most one index from done.
        for (int spins = 0; batch_.finished.load(std::memory_order_acquire) < joined; ++spins) {
            if (spins < kCallerSpins) {
                CpuRelax();
            } else {
                std::this_thread::yield();  // a joined worker was preempted mid-index
            }
        }
        batchInUse_.store(false, std::memory_order_release);
    }

  private:
    void WorkLoop(int index) {
        using Clock = std::chrono::steady_clock;
        Clock::time_point idleSince = Clock::now();
        for (;;) {
            if (batch_.TakeSeat(index)) {
                batch_.Drain(index + 1);
                batch_.finished.fetch_add(1, std::memory_order_release);
                idleSince = Clock::now();
                continue;
            }
            if (queued_.load(std::memory_order_relaxed) > 0) {
                std::shared_ptr<TaskState> task;
                {
                    std::lock_guard lock(mutex_);
                    if (!queue_.empty()) {
                        task = queue_.pop();
                        task->queued = false;
                        queued_.fetch_sub(1);
                    }
                }
                if (task) {
                    TaskState::Execute(task);
                    idleSince = Clock::now();
                    continue;
                }
            }
            if (stopping_.load(std::memory_order_relaxed)) return;
            if (Clock::now() - idleSince < kSpinBeforeSleep) {
                std::this_thread::yield();
                continue;
            }
            std::unique_lock lock(mutex_);
            asleep_[index].store(true);
            wake_.wait(lock, [this, index] {
                return stopping_.load() || !queue_.empty() ||
                       (batch_.seats.load() > 0 && index + 1 < batch_.sharing.load());
            });
            asleep_[index].store(false);
            if (stopping_.load()) return;
            idleSince = Clock::now();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    TaskQueue queue_;
    std::atomic<int> queued_{0};                   ///< entries in queue_, read without the lock
    std::unique_ptr<std::atomic<bool>[]> asleep_;  ///< per worker: waiting on wake_
    std::atomic<bool> stopping_{false};
    std::atomic<bool> batchInUse_{false};
    Batch batch_{static_cast<int>(std::max(2u, std::thread::hardware_concurrency()))};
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
    const int helpers = std::min(threads, count) - 1;
    if (helpers <= 0) {
        for (int i = 0; i < count; ++i) body(context, i);
        return;
    }
    WorkerPool& pool = Pool();
    pool.ParallelFor(body, context, count, std::min(helpers, pool.Count()));
}

}  // namespace engine
