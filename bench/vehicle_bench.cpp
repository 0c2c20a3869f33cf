// The city bus driving at full throttle on a flat road: one frame holding exactly one fixed
// step (every vehicle part's physics and frame steps, its four wheel colliders and the physics
// world), and the physics world's step alone for comparison.
#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "support/BusOnSquare.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"

namespace {

/// A world whose frames each run one fixed step, the bus circling on a wide square at full
/// throttle so it never runs out of road however long the benchmark runs.
struct BusOnRoad {
    engine::World world{engine::WorldOptions{0.02f, 0.3333f, 0.02f}};
    MOTA_CarController* bus = nullptr;

    BusOnRoad() {
        bus = bench::PlaceBusOnSquare();
        world.RunFrames(100);
        bus->SetEngine(true);
        world.RunFrames(50);
        // The player's pedals, as the input manager would hand them to the bus.
        auto pedals = std::make_shared<MOTA_Inputs>();
        pedals->throttleInput = 1.0f;
        pedals->steerInput = 0.3f;
        MOTA_InputManager::Instance()->OverrideInputs(pedals);
        world.RunFrames(600);
    }
};

void BusFrameWithOneFixedStep(benchmark::State& state) {
    BusOnRoad scene;
    for (auto _ : state) scene.world.Frame();
    state.counters["km/h"] = scene.bus->speed;
}
BENCHMARK(BusFrameWithOneFixedStep)->Unit(benchmark::kMicrosecond);

void PhysicsStepOfTheBusAlone(benchmark::State& state) {
    BusOnRoad scene;
    auto& physics = scene.world.System<engine::PhysicsWorld>();
    for (auto _ : state) physics.FixedStep(0.02f);
}
BENCHMARK(PhysicsStepOfTheBusAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
