// A frame of the player camera (its physics-step occlusion test, its frame step and its chase
// after the frame) following a vehicle around a corner of the physics bench's town: 200 cars
// and 2,000 kerb boxes, with the kerb boxes of the corner between the vehicle and the rig
// every other moment, so the occlusion casts hit and miss.
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/engine/physics/StreetScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr int kCars = 200;
constexpr int kBoxes = 2000;
constexpr float kStep = 0.02f;     ///< s
constexpr float kRadius = 6.0f;    ///< m of the vehicle's circle round the corner's kerbs
constexpr float kTurnRate = 0.5f;  ///< rad per frame's worth of the circle, scaled below

/// Argument: TPS variant (0 TPS1, 1 TPS2).
void CameraFrame(benchmark::State& state) {
    engine::World world;
    physics_test::Street street;
    street.Build(kCars, kBoxes);
    auto& physics = world.System<engine::PhysicsWorld>();
    for (int i = 0; i < 5; ++i) physics.FixedStep(kStep);

    GameObject* root = GameObject::Create("Vehicle");
    root->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
    auto* vehicle = root->AddComponent<MOTA_CarController>();
    GameObject* rigObject = GameObject::Create("Rig");
    GameObject::Create("Camera", rigObject->transform())->AddComponent<engine::Camera>();
    auto* rig = rigObject->AddComponent<MOTA_Camera>();
    rig->TPSAutoFocus = false;
    rig->tPSMode = static_cast<MOTA_Camera::TPSMode>(state.range(0));
    rig->SetTarget(vehicle);
    world.Frame();

    // The first corner's kerb row starts at (-20, 0.5, -20).
    const Vector3 corner(-18.0f, 0.6f, -20.0f);
    float angle = 0.0f;
    long long hits = 0;
    for (auto _ : state) {
        angle += kTurnRate * (1.0f / 60.0f);
        const Vector3 position =
            corner + Vector3(std::cos(angle) * kRadius, 0.0f, std::sin(angle) * kRadius);
        const float yaw = -angle * 57.29578f;
        root->transform()->SetPositionAndRotation(position, Quaternion::Euler(0.0f, yaw, 0.0f));
        rig->FixedUpdate();
        rig->Update();
        rig->LateUpdate();
        hits += rig->occluded ? 1 : 0;
        rig->occluded = false;
    }
    state.counters["occluded_share"] =
        static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(CameraFrame)
    ->ArgName("tps")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
