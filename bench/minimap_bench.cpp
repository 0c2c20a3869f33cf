// The gameplay HUD's 200 × 200 px masked minimap following a bus up the avenue: a frame of the
// HUD and the draw list the window host builds from it, with the map bare and with the town's
// streets and the route's markers on it. The map content is moved each frame, never rebuilt,
// so the streets add only their few rectangles to the list and nothing to the heap.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/UiSystem.h"
#include "gameplay/TownMap.h"
#include "support/AllocationCounter.h"
#include "ui/GameplayHud.h"

namespace {

constexpr float kStep = 0.02f;           ///< s
constexpr float kMetresPerFrame = 0.3f;  ///< 54 km/h
constexpr int kStops = 5;
constexpr float kStopSpacing = 200.0f;  ///< m

/// Argument: 0 for the bare map, 1 with the streets and markers drawn on it.
void MinimapFrame(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::RegisterEmbeddedResources();
    engine::World world{engine::WorldOptions{kStep, 0.3333f, kStep}};
    engine::GameObject* bus = nullptr;
    scenes::GameplayHud hud;
    {
        engine::BuildScope scope;
        scenes::RegisterOfferPrefabs();
        bus = engine::GameObject::Create("Bus");
        hud = scenes::BuildGameplayHud();
        if (state.range(0) == 1) {
            for (const scenes::town::Street& street : scenes::town::Streets())
                scenes::AddMinimapRoad(hud, street.center,
                                       street.alongZ
                                           ? engine::Vector2{street.width, street.length}
                                           : engine::Vector2{street.length, street.width});
            for (int i = 0; i < kStops; ++i)
                scenes::AddMinimapMarker(hud, {4.5f, 0.0f, kStopSpacing * static_cast<float>(i)},
                                         engine::Color::white());
        }
    }
    hud.minimap->SetFollowTarget(bus->transform());
    auto& ui = world.System<engine::UiSystem>();
    std::vector<engine::UiDrawItem> drawList;
    float z = 0.0f;
    const auto frame = [&] {
        z = z > 1000.0f ? 0.0f : z + kMetresPerFrame;
        bus->transform()->SetPosition({4.5f, 0.6f, z});
        world.Frame(kStep);
        ui.BuildDrawList(drawList);
    };
    world.RunFrames(5);
    for (int i = 0; i < 10; ++i) frame();  // the draw list's own storage has grown
    bench::TimeFrames(state, frame);
    state.counters["draw items"] = static_cast<double>(drawList.size());
}
BENCHMARK(MinimapFrame)
    ->ArgName("streets")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
