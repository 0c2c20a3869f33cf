// The city bus's damage and add-ons: one collision's deformation of its body meshes (the hit
// and the frame that shows it, reported per 10k vertices), and a frame of the bus driving with
// every add-on of this game enabled (nitrous, limiter, fuel tank, level of detail, damage)
// beside the HUD they write, with heap allocations per warm frame (the goal is none).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/data/Prefab.h"
#include "engine/data/Preferences.h"
#include "engine/data/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Image.h"
#include "prefabs/CityBus.h"
#include "support/AllocationCounter.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_GroundMaterials.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Limiter.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Nos.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Scripts/UIScripts/UIManager.h"

namespace {

/// The city bus on a wide square with its HUD's gauges, a main camera beside it and a store of
/// its own for the scene manager's settings.
struct BusScene {
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("busgame-fuel-damage-bench-" + std::to_string(::getpid()));
    engine::World world{engine::WorldOptions{0.02f, 0.3333f, 0.02f}};
    MOTA_CarController* bus = nullptr;
    engine::GameObject* camera = nullptr;

    BusScene() {
        engine::RegisterEmbeddedResources();
        engine::Preferences::Open(data.string());
        scenes::RegisterCityBusPrefab();
        engine::GameObject* hudObject = engine::GameObject::Create("Hud");
        auto* hud = hudObject->AddComponent<UIManager>();
        hud->FuelFillImage = engine::GameObject::Create("Fuel", hudObject->transform())
                                 ->AddComponent<engine::Image>();
        hud->DamageFillImage = engine::GameObject::Create("Damage", hudObject->transform())
                                   ->AddComponent<engine::Image>();
        engine::GameObject* road = engine::GameObject::Create("Road");
        road->transform()->SetPosition({0.0f, -0.5f, 0.0f});
        auto* box = road->AddComponent<engine::BoxCollider>();
        box->SetSize({2000.0f, 1.0f, 2000.0f});
        box->SetSharedMaterial(MOTA_GroundMaterials::Instance()->frictions[0].groundMaterial);
        camera = engine::GameObject::Create("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        MOTA_SceneManager::Instance();
        engine::GameObject* object =
            engine::Instantiate("CityBus", {0.0f, 0.6f, 0.0f}, engine::Quaternion::identity());
        bus = object->GetComponent<MOTA_CarController>();
    }
    ~BusScene() {
        engine::Preferences::Close();
        std::filesystem::remove_all(data);
    }
};

void DeformationOfTheBusBodyByOneCollision(benchmark::State& state) {
    BusScene scene;
    scene.world.RunFrames(10);
    MOTA_Damage* damage = scene.bus->Damage();
    long vertices = 0;
    for (const auto& filter : damage->meshFilters) vertices += filter->sharedMesh()->vertexCount();
    engine::Collision hit;
    hit.gameObject = scene.camera;
    hit.impulse = {0.0f, 0.0f, -60000.0f};  // a 12 t bus meeting a wall at 18 km/h
    engine::ContactPoint contact;
    contact.point = scene.bus->transform()->TransformPoint({0.4f, 1.5f, 6.0f});
    hit.contacts.push_back(contact);
    double seconds = 0.0;
    for (auto _ : state) {
        damage->currentHealth = damage->maxHealth;
        const auto start = std::chrono::steady_clock::now();
        damage->OnCollisionEnter(hit);
        damage->CheckDamage();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["us/10k vertices"] = seconds * 1e6 / static_cast<double>(state.iterations()) *
                                        10000.0 / static_cast<double>(vertices);
}
BENCHMARK(DeformationOfTheBusBodyByOneCollision)->Unit(benchmark::kMicrosecond);

void BusFrameWithEveryAddOn(benchmark::State& state) {
    BusScene scene;
    MOTA_OtherAddons* addons = scene.bus->OtherAddonsManager();
    engine::GameObject::Create("MOTA_Nos", addons->transform())->AddComponent<MOTA_Nos>();
    auto* limiter = engine::GameObject::Create("MOTA_Limiter", addons->transform())
                        ->AddComponent<MOTA_Limiter>();
    limiter->limitSpeedAtGear = {999.0f, 999.0f, 999.0f, 999.0f};
    scene.world.RunFrames(100);
    scene.bus->SetEngine(true);
    auto pedals = std::make_shared<MOTA_Inputs>();
    pedals->throttleInput = 1.0f;
    pedals->steerInput = 0.3f;
    pedals->nosInput = 1.0f;
    MOTA_InputManager::Instance()->OverrideInputs(pedals);
    scene.world.RunFrames(600);
    // The camera rides along, so the bus stays at its nearest level with every part on; the
    // tank is kept full, as a long run would otherwise leave the bus standing dry.
    engine::Transform* eye = scene.camera->transform();
    MOTA_FuelTank* tank = addons->FuelTank();
    bench::TimeFrames(state, [&] {
        tank->Refill();
        eye->SetPosition(scene.bus->transform()->position() + engine::Vector3{0.0f, 3.0f, -10.0f});
        scene.world.Frame();
    });
    state.counters["km/h"] = scene.bus->speed;
}
BENCHMARK(BusFrameWithEveryAddOn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
