#pragma once
// Heap allocations of a bench program: every operator new is counted, so a bench can show that
// a warm frame allocates nothing.
#include <benchmark/benchmark.h>

#include <utility>

namespace bench {

/// Calls of operator new since the program started, on any thread.
long Allocations();

/// Times `frame` once per iteration and reports its heap allocations per call as `counter`.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame&& frame, const char* counter = "allocs/frame") {
    const long before = Allocations();
    for (auto _ : state) std::forward<Frame>(frame)();
    state.counters[counter] =
        static_cast<double>(Allocations() - before) / static_cast<double>(state.iterations());
}

}  // namespace bench
