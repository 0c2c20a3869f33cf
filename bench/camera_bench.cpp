// A frame of the player camera (its physics-step occlusion test, its frame step and its chase
// after the frame) following a vehicle around a corner of the physics bench's town: 200 cars
// and 2,000 kerb boxes, with the kerb boxes of the corner between the vehicle and the rig
// part of the time, so the occlusion casts both hit and miss.
#include <benchmark/benchmark.h>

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
constexpr float kStep = 0.02f;   ///< s
constexpr float kLap = 20.0f;    ///< m driven before it starts over
constexpr float kSpeed = 10.0f;  ///< m/s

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

    // The first corner's kerb row runs along x from (-20, 0.5, -20); the vehicle drives across
    // it along +z again and again, so the rig behind it crosses the row too.
    const Vector3 start(-17.0f, 0.6f, -30.0f);
    float travelled = 0.0f;
    long long pulledIn = 0;
    for (auto _ : state) {
        travelled = travelled >= kLap ? 0.0f : travelled + kSpeed / 60.0f;
        const Vector3 position = start + Vector3(0.0f, 0.0f, travelled);
        root->transform()->SetPositionAndRotation(position, Quaternion::identity());
        rig->FixedUpdate();
        rig->Update();
        rig->LateUpdate();
        const float reach = Vector3::Distance(rigObject->transform()->position(), position);
        pulledIn += reach < rig->TPSDistance - 0.5f ? 1 : 0;
    }
    // Frames in which a kerb box stood between the vehicle and the rig and pulled it in.
    state.counters["pulled_in_share"] =
        static_cast<double>(pulledIn) / static_cast<double>(state.iterations());
}
BENCHMARK(CameraFrame)
    ->ArgName("tps")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
