// The gameplay scene with traffic replays the same from run to run: nothing in the frame may
// depend on where the heap put an object. Two runs in one process, the second after a different
// pattern of allocations, must end in the same state to the bit.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "GameScenes.h"
#include "ScopedTempDir.h"
#include "Scripts/GameManager.h"
#include "_Template/Scripts/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/data/Preferences.h"
#include "gameplay/GameplayScene.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

namespace {

constexpr float kStep = 0.02f;  ///< s
constexpr int kCityToCity = 1;  ///< the route up the avenue, without stops
constexpr int kCars = 60;
constexpr int kFrames = 400;

/// Whether each car drives and where every car and the bus stand, as raw floats.
struct Snapshot {
    std::vector<bool> active;
    std::vector<float> poses;
};

/// The gameplay scene with `kCars` traffic cars and the bus under way, run for `kFrames`.
Snapshot RunScene() {
    testing_support::ScopedTempDir dir("busgame-traffic-replay");
    engine::Clock::SetNowForTests(engine::DateTime(2024, 5, 1, 12, 0, 0));
    engine::Random::InitState(0);
    engine::Preferences::Open(dir.path().string());
    Snapshot out;
    {
        engine::World world{engine::WorldOptions{kStep, 0.3333f, kStep}};
        engine::GameObject::Create("Profile")->AddComponent<DataManager>();
        world.Frame(kStep);
        DataManager::Instance()->SetSelectedMode(kCityToCity);
        scenes::RegisterGameScenes();
        engine::SceneManager::AddScene(2, "Gameplay", [] {
            scenes::GameplaySceneSpec spec;
            spec.trafficCars = kCars;
            scenes::BuildGameplayScene(spec);
        });
        engine::SceneManager::LoadScene(2);
        world.Frame(kStep);
        auto* spawner = engine::Object::FindObjectOfType<FLW_TrafficSpawner>();
        engine::GameObject* player =
            GameManager::Instance() ? GameManager::Instance()->playerBus.get() : nullptr;
        auto* bus = player ? player->GetComponent<MOTA_CarController>() : nullptr;
        EXPECT_NE(spawner, nullptr);
        EXPECT_NE(bus, nullptr);
        if (spawner && bus) {
            bus->SetEngine(true);
            auto pedals = std::make_shared<MOTA_Inputs>();
            pedals->throttleInput = 0.6f;
            MOTA_InputManager::Instance()->OverrideInputs(pedals);
            world.RunFrames(kFrames);
            for (const auto& car : spawner->spawnedTrafficVehicles) {
                out.active.push_back(car && car->gameObject()->activeInHierarchy());
                const engine::Vector3 p =
                    car ? car->transform()->position() : engine::Vector3{0, 0, 0};
                out.poses.insert(out.poses.end(), {p.x, p.y, p.z});
            }
            const engine::Vector3 b = bus->transform()->position();
            out.poses.insert(out.poses.end(), {b.x, b.y, b.z, bus->speed});
        }
    }
    engine::Preferences::Close();
    engine::Clock::SetNowForTests(std::nullopt);
    return out;
}

TEST(TrafficReplay, TheSceneEndsTheSameAfterADifferentHeap) {
    const Snapshot first = RunScene();
    ASSERT_FALSE(first.active.empty());
    // Blocks of many sizes, every other one freed, so the second run's objects land elsewhere
    // and in another order relative to each other.
    std::vector<std::unique_ptr<char[]>> junk;
    for (std::size_t i = 0; i < 4000; ++i) junk.push_back(std::make_unique<char[]>(16 + i % 977));
    for (std::size_t i = 0; i < junk.size(); i += 2) junk[i].reset();
    const Snapshot second = RunScene();
    EXPECT_EQ(first.active, second.active);
    ASSERT_EQ(first.poses.size(), second.poses.size());
    for (std::size_t i = 0; i < first.poses.size(); ++i)
        ASSERT_EQ(first.poses[i], second.poses[i]) << "value " << i << " of the state";
}

}  // namespace
