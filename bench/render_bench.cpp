#include <benchmark/benchmark.h>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"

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

}  // namespace

BENCHMARK_MAIN();
