// The city bus with its sounds and effects: a frame while two wheels skid (marks fed every
// step, the mark mesh rebuilt after the frame), a frame of the same drive without marks, and
// the worker's rebuild of a full ring of 1,000 mark sections.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "prefabs/Skidmarks.h"
#include "support/AllocationCounter.h"
#include "support/BusOnSquare.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Others/MOTA_Skidmarks.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

namespace {

/// The bus circling at full throttle on asphalt; `skid` lowers the surface's slip threshold so
/// the two rear wheels mark the road all the time (the front ones are told not to).
struct BusWithEffects {
    engine::World world{engine::WorldOptions{0.02f, 0.3333f, 0.02f}};
    MOTA_CarController* bus = nullptr;

    explicit BusWithEffects(bool skid) {
        engine::RegisterEmbeddedResources();  // the ground materials read below come from them
        scenes::RegisterGroundEffects();
        MOTA_GroundMaterials::Instance()->frictions[0].slip = skid ? 0.0f : 10.0f;
        bus = bench::PlaceBusOnSquare();
        for (MOTA_WheelCollider* wheel : bus->GetComponentsInChildren<MOTA_WheelCollider>())
            wheel->drawSkid = wheel->transform()->localPosition().z < 0.0f;
        world.RunFrames(100);
        MOTA_SceneManager::Instance()->mutlithreadingSupported = true;
        bus->SetEngine(true);
        world.RunFrames(50);
        auto pedals = std::make_shared<MOTA_Inputs>();
        pedals->throttleInput = 1.0f;
        pedals->steerInput = 0.3f;
        MOTA_InputManager::Instance()->OverrideInputs(pedals);
        world.RunFrames(600);
    }
};

void Frame(benchmark::State& state, bool skid) {
    BusWithEffects scene(skid);
    bench::TimeFrames(state, [&scene] { scene.world.Frame(); });
    state.counters["km/h"] = scene.bus->speed;
}

void BusFrameSkiddingOnTwoWheels(benchmark::State& state) {
    Frame(state, true);
}
BENCHMARK(BusFrameSkiddingOnTwoWheels)->Unit(benchmark::kMicrosecond);

void BusFrameWithSoundsAndNoMarks(benchmark::State& state) {
    Frame(state, false);
}
BENCHMARK(BusFrameWithSoundsAndNoMarks)->Unit(benchmark::kMicrosecond);

/// A thousand sections in trails of ten, as the worker builds them from its snapshot.
void SkidmarkRebuildOfAThousandSections(benchmark::State& state) {
    std::vector<MOTA_Skidmarks::MarkSection> ring(1024);
    for (int i = 0; i < 1000; ++i) {
        auto& s = ring[static_cast<size_t>(i)];
        s.pos = {static_cast<float>(i / 10), 0.02f, 0.5f * static_cast<float>(i % 10) + 1.0f};
        s.normal = {0.0f, 1.0f, 0.0f};
        s.posl = s.pos + engine::Vector3(0.15f, 0.0f, 0.0f);
        s.posr = s.pos - engine::Vector3(0.15f, 0.0f, 0.0f);
        s.intensity = 0.5f;
        s.lastIndex = i % 10 == 0 ? -1 : i - 1;
    }
    MOTA_Skidmarks::MeshArrays arrays;
    for (auto _ : state) {
        MOTA_Skidmarks::BuildArrays(ring, 1000, 1024, arrays);
        benchmark::DoNotOptimize(arrays.vertices.data());
    }
}
BENCHMARK(SkidmarkRebuildOfAThousandSections)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
