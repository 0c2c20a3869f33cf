// A frame of the bus route: the fixture's city bus circling at full throttle with its HUD up
// while 20 passengers walk after it, each with its animator playing "Walk". Reports µs per
// frame and heap allocations per warm frame (the goal is none).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "gameplay/GameplayFixture.h"
#include "support/AllocationCounter.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Scripts/BusController.h"
#include "Scripts/PassengerController.h"
#include "Scripts/Stop.h"

namespace {

constexpr int kWalkers = 20;

struct RouteWithWalkers {
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("busgame-gameplay-bench-" + std::to_string(::getpid()));
    engine::World world;
    BusController* bus = nullptr;
    MOTA_CarController* car = nullptr;
    Stop* crowd = nullptr;

    RouteWithWalkers() {
        engine::RegisterEmbeddedResources();
        engine::Preferences::Open(data.string());
        scenes::RegisterGameplayPrefabs();
        scenes::GameplayRouteSpec spec;
        // The waiting crowd stands far down the road, out of the circling bus's way.
        spec.stops = {{"Crowd", "BusStop", {0.0f, 0.0f, 900.0f}, kWalkers}};
        spec.endPointZ = 1000.0f;
        scenes::GameplayRoute route;
        {
            engine::BuildScope scope;
            route = scenes::BuildGameplayRoute(spec);
            // A wide square round the start, so the circling bus never runs out of ground.
            engine::GameObject* square = engine::GameObject::Create("Square");
            square->transform()->SetPosition({0.0f, -0.5f, 0.0f});
            auto* box = square->AddComponent<engine::BoxCollider>();
            box->SetSize({600.0f, 1.0f, 600.0f});
            box->SetSharedMaterial(MOTA_GroundMaterials::Instance()->frictions[0].groundMaterial);
        }
        bus = route.buses[0];
        crowd = route.stops[0];
        car = bus->GetComponent<MOTA_CarController>();
        world.RunFrames(60);
        car->SetEngine(true);
        auto pedals = std::make_shared<MOTA_Inputs>();
        pedals->throttleInput = 1.0f;
        pedals->steerInput = 0.3f;
        MOTA_InputManager::Instance()->OverrideInputs(pedals);
        int seat = 0;
        for (const auto& walker : route.stops[0]->passengers) {
            walker->busEntrance = bus->busEntrance;
            walker->seatPosition = bus->PassengersOnSeat[static_cast<size_t>(seat++)]->transform();
            walker->BoardBusInternal();
        }
        world.RunFrames(2400);
    }
    ~RouteWithWalkers() {
        engine::Preferences::Close();
        std::filesystem::remove_all(data);
    }
};

void GameplayFrameWithBusDrivingAnd20PassengersWalking(benchmark::State& state) {
    RouteWithWalkers scene;
    bench::TimeFrames(state, [&scene] { scene.world.Frame(); });
    state.counters["km/h"] = scene.car->speed;
    int walking = 0;
    for (const auto& walker : scene.crowd->passengers) walking += walker->isMovingToBus ? 1 : 0;
    state.counters["walking"] = walking;
}
BENCHMARK(GameplayFrameWithBusDrivingAnd20PassengersWalking)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
