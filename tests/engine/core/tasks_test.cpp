/*
 * Exercises the worker pool, the queue that carries calls back to the main thread, repeating tasks
 * and the parallel loop. Work runs on a worker or inside Wait, and its continuation is posted to
 * the queue, where it stays until a drain. Counters touched from several threads are atomic, while
 * those changed only by a drain on the test's thread are plain. Promises and gates fix the order
 * of events, so the tests do not depend on sleeping.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MainThread.h"
#include "engine/core/Tasks.h"
#include "engine/core/World.h"

#include "AllocationCounter.h"

namespace {

using engine::CancellationToken;
using engine::MainThreadQueue;
using engine::RepeatingTask;
using engine::TaskHandle;
using engine::Tasks;

class TasksTest : public ::testing::Test {
  protected:
    // The default queue outlives a single test, so calls left from earlier are run off before
    // anything is counted.
    void SetUp() override { MainThreadQueue::Default().Drain(); }
    void TearDown() override {
        // The gate has to open before the waits below, since the blocking tasks sit on it and
        // would otherwise never end.
        release_.set_value();
        for (auto& blocker : blockers_) blocker.Wait();
        MainThreadQueue::Default().Drain();
    }

    /// Keeps every worker busy until the test ends, so what is run next stays queued.
    void OccupyAllWorkers() {
        // The tasks hold a reference to this local. Their last use of it is the increment, and the
        // loop at the end returns only once every increment has happened, so the reference does
        // not outlive it.
        std::atomic<int> started{0};
        for (int i = 0; i < Tasks::WorkerCount(); ++i) {
            blockers_.push_back(Tasks::Run([this, &started](CancellationToken) {
                ++started;
                gate_.wait();
            }));
        }
        while (started.load() < Tasks::WorkerCount()) std::this_thread::yield();
    }

    engine::Debug::Capture log;

  private:
    // Declared before the gate because the gate's initializer takes its future from this promise.
    std::promise<void> release_;
    std::shared_future<void> gate_ = release_.get_future().share();
    std::vector<TaskHandle> blockers_;
};

TEST_F(TasksTest, WorkRunsOnAWorkerThread) {
    std::promise<std::thread::id> ranOn;
    auto future = ranOn.get_future();
    TaskHandle task =
        Tasks::Run([&](CancellationToken) { ranOn.set_value(std::this_thread::get_id()); });
    // Getting the id first makes sure a worker has already taken the work. Calling Wait straight
    // away could run it on this thread, as another test here shows.
    const std::thread::id worker = future.get();
    task.Wait();
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsCancelled());
    EXPECT_GE(Tasks::WorkerCount(), 1);
    EXPECT_TRUE(Tasks::IsSupported());
}

TEST_F(TasksTest, ContinuationRunsOnlyAtTheDrainOnTheDrainingThread) {
    std::atomic<bool> workDone{false};
    int continuations = 0;
    std::thread::id continuedOn;
    TaskHandle task = Tasks::Run([&](CancellationToken) { workDone = true; },
                                 [&] {
                                     ++continuations;
                                     continuedOn = std::this_thread::get_id();
                                 });
    // Wait covers the work and the posting of the continuation, not its run, so exactly one call
    // is pending afterwards.
    task.Wait();
    ASSERT_TRUE(workDone);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(continuations, 0);
    EXPECT_EQ(MainThreadQueue::Default().PendingCount(), 1u);

    MainThreadQueue::Default().Drain();
    EXPECT_EQ(continuations, 1);
    EXPECT_EQ(continuedOn, std::this_thread::get_id());
    MainThreadQueue::Default().Drain();
    EXPECT_EQ(continuations, 1);
}

TEST_F(TasksTest, CancelAfterTheWorkSkipsTheContinuationStillQueued) {
    bool continued = false;
    TaskHandle task = Tasks::Run([](CancellationToken) {}, [&] { continued = true; });
    task.Wait();
    task.Cancel();
    MainThreadQueue::Default().Drain();
    EXPECT_FALSE(continued);
    EXPECT_TRUE(task.IsCancelled());
    // Cancelled and completed are not exclusive: the work had finished, and only the continuation
    // was dropped.
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(TasksTest, CancelBeforeTheWorkStartsDropsBothWorkAndContinuation) {
    OccupyAllWorkers();
    std::atomic<bool> worked{false};
    bool continued = false;
    TaskHandle task =
        Tasks::Run([&](CancellationToken) { worked = true; }, [&] { continued = true; });
    // Copies of a handle refer to the same task, so cancelling through one shows in the other.
    TaskHandle copy = task;
    copy.Cancel();
    // Every worker is still held by the gate, so this returns only because a cancelled task needs
    // no worker to finish.
    task.Wait();
    MainThreadQueue::Default().Drain();
    EXPECT_FALSE(worked);
    EXPECT_FALSE(continued);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.IsCancelled());
    EXPECT_EQ(MainThreadQueue::Default().PendingCount(), 0u);
}

TEST_F(TasksTest, RunningWorkSeesTheCancellation) {
    std::promise<void> started;
    std::atomic<bool> sawCancel{false};
    TaskHandle task = Tasks::Run([&](CancellationToken token) {
        started.set_value();
        while (!token.IsCancellationRequested()) std::this_thread::yield();
        sawCancel = true;
    });
    // Cancelling before the work is running would drop it from the queue, and the loop that looks
    // for the token would never be entered.
    started.get_future().wait();
    EXPECT_FALSE(task.IsCompleted());
    task.Cancel();
    task.Wait();
    EXPECT_TRUE(sawCancel);
}

TEST_F(TasksTest, WaitRunsQueuedWorkItselfWhenEveryWorkerIsBusy) {
    OccupyAllWorkers();
    std::thread::id ranOn;
    bool continued = false;
    TaskHandle task = Tasks::Run([&](CancellationToken) { ranOn = std::this_thread::get_id(); },
                                 [&] { continued = true; });
    // No worker can take the task, so Wait runs it on this thread instead of blocking until the
    // gate opens. The continuation is still left for the drain, even though the waiting thread is
    // the one that drains.
    task.Wait();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_FALSE(continued);
    MainThreadQueue::Default().Drain();
    EXPECT_TRUE(continued);
}

TEST_F(TasksTest, FailingWorkIsAnErrorLineAndStillCompletes) {
    bool continued = false;
    TaskHandle task = Tasks::Run([](CancellationToken) { throw std::runtime_error("boom"); },
                                 [&] { continued = true; });
    // The exception stops at the task: it becomes a log line, does not come out of Wait, and does
    // not hold back the continuation.
    task.Wait();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A worker task failed: boom"));
    MainThreadQueue::Default().Drain();
    EXPECT_TRUE(continued);
}

TEST_F(TasksTest, MissingWorkAndEmptyHandlesAreHarmless) {
    bool continued = false;
    TaskHandle task = Tasks::Run(nullptr, [&] { continued = true; });
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Tasks::Run got no work; nothing was started"));
    // With no work the handle counts as completed from the start, so Wait returns, Cancel leaves
    // no mark and the continuation is not posted.
    EXPECT_TRUE(task.IsCompleted());
    task.Wait();
    task.Cancel();
    EXPECT_FALSE(task.IsCancelled());
    MainThreadQueue::Default().Drain();
    EXPECT_FALSE(continued);
    EXPECT_FALSE(CancellationToken().IsCancellationRequested());
}

TEST_F(TasksTest, ManyTasksEachContinueExactlyOnce) {
    constexpr int kCount = 200;
    std::atomic<int> worked{0};
    // Plain, because continuations run only inside the drain on this thread, while the work itself
    // may run on several threads at once.
    int continued = 0;
    std::vector<TaskHandle> tasks;
    for (int i = 0; i < kCount; ++i) {
        tasks.push_back(Tasks::Run([&](CancellationToken) { ++worked; }, [&] { ++continued; }));
    }
    for (auto& task : tasks) task.Wait();
    MainThreadQueue::Default().Drain();
    EXPECT_EQ(worked.load(), kCount);
    EXPECT_EQ(continued, kCount);
}

TEST_F(TasksTest, CallsQueuedForAWorldEndWithItAndNeverReachTheNext) {
    int stale = 0;
    std::promise<void> release;
    TaskHandle late;
    {
        engine::World first;
        MainThreadQueue::Default().Post([&] { ++stale; });
        Tasks::Run([](CancellationToken) {}, [&] { ++stale; }).Wait();
        // This one posts only after its world has ended.
        late = Tasks::Run([gate = release.get_future().share()](CancellationToken) { gate.wait(); },
                          [&] { ++stale; });
        // The direct post and the finished task's continuation are waiting here. The late task
        // still sits at its gate, so it has posted nothing.
        EXPECT_EQ(first.mainThreadQueue().PendingCount(), 2u);
    }
    // Opened only after the first world is gone, so the late continuation comes from a task whose
    // world no longer exists.
    release.set_value();
    late.Wait();
    engine::World second;
    bool own = false;
    Tasks::Run([](CancellationToken) {}, [&] { own = true; }).Wait();
    // The frame drains the second world's queue, which runs its own continuation and none of the
    // three from the first world.
    second.Frame();
    EXPECT_EQ(stale, 0);
    EXPECT_TRUE(own);
}

TEST_F(TasksTest, ARepeatingTaskRunsAgainOneRunAtATime) {
    // With the workers held, a started run stays queued until Wait runs it here. That keeps the
    // task incomplete long enough for the second Start to be refused every time.
    OccupyAllWorkers();
    std::atomic<int> runs{0};
    RepeatingTask task([&](CancellationToken token) {
        if (!token.IsCancellationRequested()) ++runs;
    });
    EXPECT_TRUE(task.IsCompleted());
    ASSERT_TRUE(task.Start());
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_FALSE(task.Start());  // one run at a time
    task.Wait();
    EXPECT_EQ(runs.load(), 1);

    // A cancelled run never starts; the next start runs afresh.
    ASSERT_TRUE(task.Start());
    task.Cancel();
    task.Wait();
    EXPECT_EQ(runs.load(), 1);
    EXPECT_TRUE(task.IsCancelled());
    ASSERT_TRUE(task.Start());
    // Start clears the earlier cancellation, so the same object can be used again after Cancel.
    EXPECT_FALSE(task.IsCancelled());
    task.Wait();
    EXPECT_EQ(runs.load(), 2);

    // A default-built task is simply unable to start, whereas one built from an empty function
    // also logs an error.
    RepeatingTask none;
    EXPECT_FALSE(none.Start());
    RepeatingTask empty{nullptr};
    EXPECT_FALSE(empty.Start());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "RepeatingTask got no work; it will never start"));
}

TEST_F(TasksTest, RestartingAWarmRepeatingTaskAllocatesNothing) {
    if (!testing_support::AllocationsCounted()) GTEST_SKIP() << "allocations are not counted";
    std::atomic<int> runs{0};
    RepeatingTask task([&](CancellationToken) { ++runs; });
    // These rounds let storage that is set up on first use come into being before the count is
    // taken. Together with the 50 measured rounds they give the 70 runs checked at the end.
    for (int i = 0; i < 20; ++i) {
        task.Start();
        task.Wait();
    }
    const long before = testing_support::AllocationCount();
    for (int i = 0; i < 50; ++i) {
        task.Start();
        task.Wait();
    }
    EXPECT_EQ(testing_support::AllocationCount(), before);
    EXPECT_EQ(runs.load(), 70);
}

TEST(MainThreadQueueTest, DrainRunsWhatWasPostedBeforeItInOrder) {
    MainThreadQueue queue;
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        // Posted while the drain is under way, so it waits for the next one. Otherwise a call that
        // keeps posting itself could hold a drain forever.
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([&] { order.push_back(2); });
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.PendingCount(), 1u);
    queue.Drain();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(MainThreadQueueTest, AFailingCallIsAnErrorLineAndTheRestStillRun) {
    engine::Debug::Capture log;
    MainThreadQueue queue;
    bool after = false;
    queue.Post([] { throw std::runtime_error("bad call"); });
    // An empty call is logged and left out when posted, so the drain never tries to run it.
    queue.Post(nullptr);
    queue.Post([&] { after = true; });
    queue.Drain();
    EXPECT_TRUE(after);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "A call posted to the main thread failed: bad call"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "MainThreadQueue::Post got an empty call; skipped"));
}

TEST(MainThreadQueueTest, PostsFromManyThreadsAllArrive) {
    MainThreadQueue queue;
    constexpr int kThreads = 8;
    constexpr int kPosts = 500;
    // Needs no atomic: the threads only post, and the increments happen in the drain after they
    // have been joined. The total is 8 * 500 = 4000.
    int ran = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kPosts; ++i) queue.Post([&] { ++ran; });
        });
    }
    for (auto& thread : threads) thread.join();
    queue.Drain();
    EXPECT_EQ(ran, kThreads * kPosts);
}

TEST(MainThreadQueueTest, TheMainThreadIsTheOneThatStartedTheProcess) {
    EXPECT_TRUE(MainThreadQueue::IsMainThread());
    // Starts as true so that the false expected below must come from the other thread.
    bool onOther = true;
    std::thread([&] { onOther = MainThreadQueue::IsMainThread(); }).join();
    EXPECT_FALSE(onOther);
}

TEST(ParallelForTest, EveryIndexRunsOnceWhateverTheThreadCount) {
    // One runs without helpers, and 64 asks for far more threads than many machines have workers;
    // neither may skip or repeat an index.
    for (int threads : {1, 2, 4, 64}) {
        std::vector<std::atomic<int>> runs(1000);
        Tasks::ParallelFor(static_cast<int>(runs.size()), threads, [&](int i) { ++runs[i]; });
        for (const auto& r : runs) ASSERT_EQ(r.load(), 1) << threads << " threads";
    }
    int calls = 0;
    // A zero or negative count is an empty range, so the body is not called.
    Tasks::ParallelFor(0, 4, [&](int) { ++calls; });
    Tasks::ParallelFor(-3, 4, [&](int) { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST(ParallelForTest, CallsFromSeveralThreadsAtOnceEachRunEveryIndexOnce) {
    // One call holds the workers at a time; the others run on their own callers meanwhile.
    constexpr int kCallers = 4, kRounds = 200, kCount = 64;
    std::vector<std::vector<std::atomic<int>>> runs(kCallers);
    // Atomics can be neither copied nor moved, so each row is built at full size and handed over
    // as a whole vector.
    for (auto& r : runs) r = std::vector<std::atomic<int>>(kCount);
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c) {
        callers.emplace_back([&, c] {
            for (int round = 0; round < kRounds; ++round)
                Tasks::ParallelFor(kCount, 4, [&](int i) { ++runs[c][i]; });
        });
    }
    for (auto& t : callers) t.join();
    // Each caller has its own row, so an index lost or repeated in any of its 200 rounds shifts
    // that cell away from 200.
    for (int c = 0; c < kCallers; ++c)
        for (int i = 0; i < kCount; ++i) ASSERT_EQ(runs[c][i].load(), kRounds) << c << ", " << i;
}

TEST(ParallelForTest, SharesOfWorkersBusyWithTasksAreTakenByTheCaller) {
    const int workers = Tasks::WorkerCount();
    std::atomic<int> started{0};
    std::atomic<bool> release{false};
    std::vector<TaskHandle> busy;
    for (int w = 0; w < workers; ++w) {
        busy.push_back(Tasks::Run([&](CancellationToken) {
            ++started;
            while (!release.load()) std::this_thread::yield();
        }));
    }
    while (started.load() < workers) std::this_thread::yield();
    std::vector<std::atomic<int>> runs(100);
    // The workers are released only after this returns, so a loop that waited for them to take
    // their shares would hang here.
    Tasks::ParallelFor(static_cast<int>(runs.size()), 4, [&](int i) { ++runs[i]; });
    release = true;
    // The tasks use locals by reference, so they must have ended before the test leaves this
    // scope.
    for (const TaskHandle& task : busy) task.Wait();
    for (const auto& r : runs) ASSERT_EQ(r.load(), 1);
}

TEST(ParallelForTest, OneThreadAndNestedCallsRunOnTheCaller) {
    const std::thread::id caller = std::this_thread::get_id();
    // Can be a plain bool because a loop limited to one thread stays on the caller.
    bool elsewhere = false;
    Tasks::ParallelFor(50, 1, [&](int) { elsewhere |= std::this_thread::get_id() != caller; });
    EXPECT_FALSE(elsewhere);
    std::atomic<int> inner{0};
    // The inner loops start while the outer one is running, so they must finish without waiting
    // for workers it holds: 8 * 10 = 80 calls.
    Tasks::ParallelFor(8, 4, [&](int) { Tasks::ParallelFor(10, 4, [&](int) { ++inner; }); });
    EXPECT_EQ(inner.load(), 80);
}

}  // namespace
