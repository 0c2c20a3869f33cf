// Fixed physics steps of a busy street (the physics tests' street scene): a bus on six wheel
// colliders, cars on four each driving in circles, and 2,000 static kerb boxes along the blocks;
// and the bus alone, on the kerbed street and on an empty road. Every run takes the same number
// of steps after the same settling, so runs compare step for step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../tests/engine/physics/StreetScene.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

using engine::Rigidbody;
using engine::Vector3;
using engine::WheelCollider;
using physics_test::kTravel;

namespace {

constexpr int kBoxes = 2000;
constexpr int kSettleSteps = 150;
constexpr int kMeasuredSteps = 500;
constexpr float kStep = 0.02f;  ///< s

/// The street with what the bench reports on it.
struct BenchStreet : physics_test::Street {
    void Report(benchmark::State& state) const {
        state.counters["wheels"] = static_cast<double>(wheels.size());
        state.counters["per_wheel"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * static_cast<double>(wheels.size()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        // Every vehicle is driving, not asleep and not resting on its stops.
        double speed = 0;
        for (Rigidbody* rb : bodies) speed += rb->velocity().magnitude();
        state.counters["mean_speed"] = speed / static_cast<double>(bodies.size());
        int onStop = 0;
        for (WheelCollider* w : wheels) {
            Vector3 centre;
            engine::Quaternion rotation;
            w->GetWorldPose(centre, rotation);
            const Vector3 mount = w->transform()->TransformPoint(w->center);
            const float extension = Vector3::Dot(mount - centre, w->transform()->up());
            onStop += extension < 0.01f * kTravel ? 1 : 0;
        }
        state.counters["on_stop"] = onStop;
    }
};

void Run(benchmark::State& state, int cars, int boxes, int threads) {
    engine::World world;
    BenchStreet street;
    street.Build(cars, boxes);
    auto& physics = world.System<engine::PhysicsWorld>();
    physics.SetStepThreads(threads);
    for (int i = 0; i < kSettleSteps; ++i) physics.FixedStep(kStep);  // settle and get going
    for (auto _ : state) physics.FixedStep(kStep);
    street.Report(state);
}

/// Arguments: cars on the street, threads for the wheels.
void PhysicsStep(benchmark::State& state) {
    Run(state, static_cast<int>(state.range(0)), kBoxes, static_cast<int>(state.range(1)));
}
BENCHMARK(PhysicsStep)
    ->ArgNames({"cars", "threads"})
    ->ArgsProduct({{50, 100, 200, 400}, {1}})
    ->ArgsProduct({{200}, {2, 4, 8}})
    ->Iterations(kMeasuredSteps)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

/// Argument: kerb boxes around the bus.
void BusAlone(benchmark::State& state) {
    Run(state, 0, static_cast<int>(state.range(0)), 1);
}
BENCHMARK(BusAlone)
    ->ArgName("boxes")
    ->Arg(0)
    ->Arg(kBoxes)
    ->Iterations(5 * kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
