// The traffic of the stress setting: N active cars (half small cars, half vans) on a 3 × 3
// tiling of the test lane network, a spawner recycling a pool a quarter larger than N around a
// camera that circles the middle tile, and the city bus parked among them. Each iteration times
// a frame that holds exactly one physics step and a frame that holds none; the difference is
// the physics step (every car's and the bus's FixedUpdate, the wheel colliders and the physics
// world).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"
#include "engine/render/Camera.h"
#include "prefabs/CityBus.h"
#include "prefabs/TrafficSmallCar.h"
#include "prefabs/TrafficVan.h"
#include "support/AllocationCounter.h"
#include "traffic/TestLaneNetwork.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"

namespace {

constexpr float kStep = 0.02f;  ///< s

struct TrafficScene {
    engine::World world{engine::WorldOptions{kStep, 0.3333f, kStep}};
    FLW_TrafficSpawner* spawner = nullptr;
    engine::Transform* eye = nullptr;
    float angle = 0.0f;

    explicit TrafficScene(int cars) {
        engine::RegisterEmbeddedResources();
        scenes::RegisterCityBusPrefab();
        scenes::RegisterTrafficSmallCarPrefab();
        scenes::RegisterTrafficVanPrefab();
        {
            engine::BuildScope scope;
            for (int x = -1; x <= 1; ++x)
                for (int z = -1; z <= 1; ++z)
                    scenes::BuildTestLaneNetwork({260.0f * x, 0.0f, 180.0f * z});
            engine::GameObject::Create("FLW_SceneManager")->AddComponent<FLW_SceneManager>();
            engine::GameObject* camera = engine::GameObject::Create("Main Camera");
            camera->SetTag("MainCamera");
            camera->AddComponent<engine::Camera>();
            eye = camera->transform();
            engine::GameObject* holder = engine::GameObject::Create("FLW_TrafficSpawner");
            spawner = holder->AddComponent<FLW_TrafficSpawner>();
            const int pool = cars + cars / 4;
            spawner->trafficVehicles = {{engine::Prefab::Find("FLW_SmallCar"), pool / 2},
                                        {engine::Prefab::Find("FLW_Van"), pool - pool / 2}};
            spawner->maximumActiveVehicles = cars;
            spawner->mainCamera = camera->GetComponent<engine::Camera>();
        }
        engine::Instantiate("CityBus", {60.0f, 0.6f, 30.0f}, engine::Quaternion::identity());
        // Fill the streets: at one car per check and waypoint this takes a while.
        for (int i = 0; i < 60 * 50 && Active() < cars; ++i) Frame(kStep);
        for (int i = 0; i < 500; ++i) Frame(kStep);
    }

    int Active() const {
        int n = 0;
        for (const auto& car : spawner->spawnedTrafficVehicles)
            if (car && car->gameObject()->activeInHierarchy()) ++n;
        return n;
    }

    /// The camera circles the middle tile once a minute, so cars leave the ring and come back.
    void Frame(float delta) {
        if (!std::getenv("STILL")) angle += delta * 6.0f;
        const float rad = angle * 3.14159265f / 180.0f;
        eye->SetPosition({120.0f * std::cos(rad), 20.0f, 80.0f * std::sin(rad)});
        eye->SetEulerAngles({10.0f, -angle, 0.0f});
        world.Frame(delta);
    }
};

void Traffic(benchmark::State& state) {
    TrafficScene scene(static_cast<int>(state.range(0)));
    using Clock = std::chrono::steady_clock;
    double withStep = 0.0, withoutStep = 0.0;
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = bench::Allocations();
        const auto t0 = Clock::now();
        scene.Frame(kStep);
        const auto t1 = Clock::now();
        scene.Frame(1e-5f);
        const auto t2 = Clock::now();
        allocations += bench::Allocations() - before;
        withStep += std::chrono::duration<double, std::micro>(t1 - t0).count();
        withoutStep += std::chrono::duration<double, std::micro>(t2 - t1).count();
        frames += 2;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["active"] = scene.Active();
    state.counters["us/frame"] = withStep / n;
    state.counters["us/physics step"] = (withStep - withoutStep) / n;
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(Traffic)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
