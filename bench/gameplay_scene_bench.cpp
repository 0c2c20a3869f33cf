// The game's own scenes headless. A frame of the gameplay scene (the town, both routes, the HUD,
// the level flow) with 6 and with 200 traffic cars round the player's bus, which drives up the
// avenue on the city-to-city route: each iteration times a frame that holds one physics step
// and a frame that holds none, as the traffic bench does, and counts the heap allocations of
// both. And how long the menus and the gameplay scene take to load, in ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "GameScenes.h"
#include "Scripts/GameManager.h"
#include "_Template/Scripts/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "gameplay/GameplayScene.h"
#include "support/AllocationCounter.h"
#include "support/CarefulDriver.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

namespace {

constexpr float kStep = 0.02f;  ///< s
constexpr int kCityToCity = 1;  ///< the mode whose route runs up the avenue without stops

/// A world with the game's scenes registered, a store of its own and the launcher's profile.
class GameWorld {
  public:
    explicit GameWorld(int trafficCars) {
        // Pinned, so every run plays the same day and the same traffic whatever ran before.
        engine::Clock::SetNowForTests(engine::DateTime(2024, 5, 1, 12, 0, 0));
        engine::Random::InitState(0);
        engine::Debug::SetStderrEnabled(false);
        engine::RegisterEmbeddedResources();
        engine::Preferences::Open(dir_.string());
        engine::GameObject::Create("Profile")->AddComponent<DataManager>();
        world.Frame(kStep);
        DataManager::Instance()->SetSelectedMode(kCityToCity);
        scenes::RegisterGameScenes();
        engine::SceneManager::AddScene(2, "Gameplay", [trafficCars] {
            scenes::GameplaySceneSpec spec;
            spec.trafficCars = trafficCars;
            scenes::BuildGameplayScene(spec);
        });
    }
    ~GameWorld() {
        engine::Clock::SetNowForTests(std::nullopt);
        engine::Preferences::Close();
        std::filesystem::remove_all(dir_);
    }
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    /// ms the frame that loads scene `index` takes, its wake and first Starts included.
    double Load(int index) {
        engine::SceneManager::LoadScene(index);
        const auto start = std::chrono::steady_clock::now();
        world.Frame(kStep);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }

    engine::World world{engine::WorldOptions{kStep, 0.3333f, kStep}};

  private:
    std::filesystem::path dir_ = std::filesystem::temp_directory_path() /
                                 ("busgame-gameplay-scene-bench-" + std::to_string(::getpid()));
};

int ActiveCars(const FLW_TrafficSpawner& spawner) {
    int n = 0;
    for (const auto& car : spawner.spawnedTrafficVehicles)
        if (car && car->gameObject()->activeInHierarchy()) ++n;
    return n;
}

/// The gameplay scene with its traffic filled in and steady, and the player's bus under way.
struct DrivingBus {
    GameWorld game;
    FLW_TrafficSpawner* spawner = nullptr;
    MOTA_CarController* bus = nullptr;
    std::shared_ptr<MOTA_Inputs> pedals = std::make_shared<MOTA_Inputs>();
    std::optional<bench::CarefulDriver> driver;

    explicit DrivingBus(int cars) : game(cars) {
        game.Load(2);
        spawner = engine::Object::FindObjectOfType<FLW_TrafficSpawner>();
        engine::GameObject* player =
            GameManager::Instance() ? GameManager::Instance()->playerBus.get() : nullptr;
        bus = player ? player->GetComponent<MOTA_CarController>() : nullptr;
        if (!spawner || !bus) return;
        // The streets fill at one car per check and waypoint; the bus waits at the depot.
        for (int i = 0; i < 60 * 50 && ActiveCars(*spawner) < cars; ++i) game.world.Frame(kStep);
        bus->SetEngine(true);
        MOTA_InputManager::Instance()->OverrideInputs(pedals);
        driver.emplace(bus);
        // Timing starts once the spawner has stopped adding cars for a while: until then the
        // frames are not warm.
        int steady = 0;
        for (int i = 0, last = -1; i < 60 * 50 && steady < kSteadyFrames; ++i) {
            Step();
            const int now = ActiveCars(*spawner);
            steady = now == last ? steady + 1 : 0;
            last = now;
        }
    }

    /// One frame with a physics step, the driver's pedals set before it.
    void Step() {
        driver->Drive(*pedals);
        game.world.Frame(kStep);
    }

    static constexpr int kSteadyFrames = 250;
};

void GameplaySceneFrame(benchmark::State& state) {
    DrivingBus scene(static_cast<int>(state.range(0)));
    if (!scene.bus || !scene.spawner) {
        state.SkipWithError("the gameplay scene has no player bus or no traffic spawner");
        return;
    }
    using Clock = std::chrono::steady_clock;
    const float startZ = scene.bus->transform()->position().z;
    double withStep = 0.0, withoutStep = 0.0;
    bench::TimeFrames(
        state,
        [&] {
            scene.driver->Drive(*scene.pedals);
            const auto t0 = Clock::now();
            scene.game.world.Frame(kStep);
            const auto t1 = Clock::now();
            scene.game.world.Frame(1e-5f);
            const auto t2 = Clock::now();
            withStep += std::chrono::duration<double, std::micro>(t1 - t0).count();
            withoutStep += std::chrono::duration<double, std::micro>(t2 - t1).count();
        },
        "allocs/2 frames");
    const double n = static_cast<double>(state.iterations());
    state.counters["active cars"] = ActiveCars(*scene.spawner);
    state.counters["km/h"] = scene.bus->speed;
    state.counters["m driven"] = scene.bus->transform()->position().z - startZ;
    state.counters["us/frame"] = withStep / n;
    state.counters["us/physics step"] = (withStep - withoutStep) / n;
}
BENCHMARK(GameplaySceneFrame)
    ->ArgName("cars")
    ->Arg(6)
    ->Arg(200)
    ->Iterations(1500)
    ->Unit(benchmark::kMillisecond);

/// Argument: the scene's build index (1 menus, 2 gameplay with its 30 default traffic cars).
void SceneLoad(benchmark::State& state) {
    for (auto _ : state) {
        GameWorld game(scenes::GameplaySceneSpec{}.trafficCars);
        state.SetIterationTime(game.Load(static_cast<int>(state.range(0))) / 1000.0);
    }
}
BENCHMARK(SceneLoad)->ArgName("scene")->Arg(1)->Arg(2)->Iterations(5)->UseManualTime()->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
