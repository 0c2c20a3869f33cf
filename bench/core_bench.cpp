#include <benchmark/benchmark.h>

#include "engine/core/Debug.h"
#include "engine/core/World.h"

namespace {

class Ticking : public engine::Behaviour {
  public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

class Idle : public engine::Behaviour {};

/// One frame of a world holding `range(0)` behaviours that override Update and as many that
/// override nothing; the figure is per updating behaviour.
void BM_FrameWithBehaviours(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("b");
        go->AddComponent<Ticking>();
        go->AddComponent<Idle>();
    }
    world.Frame();  // runs the Starts
    for (auto _ : state) world.Frame();
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_behaviour"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
