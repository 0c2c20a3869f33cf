#pragma once
// Heap allocations of a bench program: every operator new is counted, so a bench can show that
// a warm frame allocates nothing. With BENCH_TRACE_ALLOCATIONS set in the environment, each
// allocation of a timed frame writes its call stack to stderr (addresses for addr2line).
#include <benchmark/benchmark.h>

#include <utility>

namespace bench {

/// Calls of operator new since the program started, on any thread.
long Allocations();

/// While on, every operator new writes its call stack to stderr.
void TraceAllocations(bool on);
/// Whether the environment asks for the call stacks of the timed frames' allocations.
bool AllocationTraceAsked();

/// Times `frame` once per iteration and reports its heap allocations per call as `counter`.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame&& frame, const char* counter = "allocs/frame") {
    const bool trace = AllocationTraceAsked();
    const long before = Allocations();
    for (auto _ : state) {
        TraceAllocations(trace);
        std::forward<Frame>(frame)();
        TraceAllocations(false);
    }
    state.counters[counter] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}

}  // namespace bench
