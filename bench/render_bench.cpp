#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "GameScenes.h"
#include "_Template/Scripts/DataManager.h"
#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/host/WindowHost.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "gameplay/GameplayScene.h"
#include "menus/MenusScene.h"

namespace {

/// One frame of a town: `range(0)` cube renderers spread along a road, two cameras (one with
/// per-layer cull distances) and a smoke effect per ten renderers. The figure is per renderer.
void BM_RenderFrame(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::Primitives::Create(engine::PrimitiveType::Cube);
        go->transform()->SetPosition({float(i % 20) * 3.0f - 30.0f, 0, float(i / 20) * 4.0f});
        go->SetLayer(i % 4 == 0 ? 19 : 0);
        if (i % 10 == 0) go->AddComponent<engine::ParticleSystem>();
    }
    for (int c = 0; c < 2; ++c) {
        engine::GameObject* cam = engine::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        auto* camera = cam->AddComponent<engine::Camera>();
        camera->depth = static_cast<float>(c);
        std::vector<float> distances(32, 0.0f);
        distances[19] = 100.0f;
        if (c == 0) camera->SetLayerCullDistances(distances);
    }
    world.RunFrames(60);  // particle systems fill up
    for (auto _ : state) {
        world.Frame();
        benchmark::DoNotOptimize(engine::Camera::main());
    }
    state.counters["ns_per_renderer"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RenderFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

/// A frame of `range(0)` playing looped sources and as many running tweens.
void BM_AudioAndTweens(benchmark::State& state) {
    engine::Debug::SetStderrEnabled(false);
    engine::World world;
    const int count = static_cast<int>(state.range(0));
    auto clip = engine::AudioClip::Create("engine", 2.0f, 1, 44100);
    for (int i = 0; i < count; ++i) {
        engine::GameObject* go = engine::GameObject::Create("car");
        auto* source = go->AddComponent<engine::AudioSource>();
        source->SetClip(clip);
        source->loop = true;
        source->Play();
        engine::Tweens::Scale(go->transform(), {2, 2, 2}, 1.0f)
            ->SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.Frame();
    for (auto _ : state) world.Frame();
    state.counters["ns_per_item"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_AudioAndTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

constexpr long kWindowFrames = 60;  ///< frames drawn per measured run

/// `build` run in a world of its own, with a preferences folder of its own and a profile,
/// warmed headless for `warmUp` s, then drawn in a 1280 × 720 window (software GL under the
/// virtual display on CI machines). The time is the mean frame's work without the pacing;
/// draw_calls those of the last frame. Skipped without a display.
void WindowFrame(benchmark::State& state, const std::function<void()>& build, float warmUp) {
    if (!engine::DisplayAvailable()) {
        state.SkipWithError("no display to open a window on");
        return;
    }
    engine::Debug::SetStderrEnabled(false);
    const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                       ("busgame-render-bench-" + std::to_string(::getpid()));
    engine::RegisterEmbeddedResources();
    engine::Preferences::Open(data.string());
    for (auto _ : state) {
        engine::World world;
        scenes::RegisterGameScenes();
        {
            engine::BuildScope scope;
            engine::GameObject::Create("Profile")->AddComponent<DataManager>();
            build();
        }
        world.RunFor(warmUp);
        engine::WindowOptions options;
        options.frames = kWindowFrames;
        const engine::WindowRun run = engine::RunWindow(world, options);
        if (!run.opened) {
            state.SkipWithError("the window could not be opened");
            break;
        }
        state.SetIterationTime(run.secondsPerFrame);
        state.counters["draw_calls"] = run.drawCalls;
    }
    engine::Preferences::Close();
    std::filesystem::remove_all(data);
}

void BM_WindowFrameMenus(benchmark::State& state) {
    WindowFrame(
        state, [] { scenes::BuildMenusScene(); }, 0.5f);
}
BENCHMARK(BM_WindowFrameMenus)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

/// The town with `range(0)` traffic cars about the player's bus.
void BM_WindowFrameGameplay(benchmark::State& state) {
    scenes::GameplaySceneSpec spec;
    spec.trafficCars = static_cast<int>(state.range(0));
    WindowFrame(
        state, [&] { scenes::BuildGameplayScene(spec); }, 3.0f);
}
BENCHMARK(BM_WindowFrameGameplay)
    ->Arg(200)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
