// Fixed physics steps of a busy street: a bus on six wheel colliders, cars on four each driving
// in circles, and 2,000 static kerb boxes along the blocks; and the bus alone, on the kerbed
// street and on an empty road. Springs carry the static load at mid-travel. Every run takes the
// same number of steps after the same settling, so runs compare step for step.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vector3;
using engine::WheelCollider;

namespace {

constexpr int kBoxes = 2000;
constexpr float kBlock = 40.0f;   ///< m between car cells
constexpr float kTravel = 0.25f;  ///< m of suspension travel
constexpr int kSettleSteps = 150;
constexpr int kMeasuredSteps = 500;
constexpr float kStep = 0.02f;  ///< s

void StaticBox(Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
}

struct Street {
    std::vector<Rigidbody*> bodies;
    std::vector<WheelCollider*> wheels;

    /// A body on wheels along both sides, spaced over its wheelbase.
    void Vehicle(Vector3 position, Vector3 size, float mass, int axles, float wheelbase,
                 float track, float torque, float steer) {
        GameObject* root = GameObject::Create("Vehicle");
        root->transform()->SetPosition(position);
        root->AddComponent<BoxCollider>()->SetSize(size);
        const int count = 2 * axles;
        const float load = mass * 9.81f / static_cast<float>(count);  // N per wheel
        const float spring = load / (0.5f * kTravel);                 // rests at mid-travel
        const float damper = 0.8f * std::sqrt(spring * mass / static_cast<float>(count));
        for (int a = 0; a < axles; ++a) {
            const float z = wheelbase * 0.5f -
                            wheelbase * static_cast<float>(a) / static_cast<float>(axles - 1);
            for (float x : {-track * 0.5f, track * 0.5f}) {
                GameObject* w = GameObject::Create("Wheel", root->transform());
                w->transform()->SetLocalPosition(Vector3(x, -size.y * 0.5f, z));
                auto* wheel = w->AddComponent<WheelCollider>();
                wheel->radius = 0.4f;
                wheel->suspensionDistance = kTravel;
                wheel->suspensionSpring = {spring, damper, 0.0f};
                wheel->mass = 25.0f;
                wheel->motorTorque = torque;
                wheel->steerAngle = a == 0 ? steer : 0.0f;
                wheels.push_back(wheel);
            }
        }
        auto* body = root->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetDrag(0.15f);  // the drive balances it at a steady town speed
        bodies.push_back(body);
    }

    /// Cars on a square grid of cells (room for at least 200) with the kerb boxes, ten to a
    /// corner, over the grid's first corners, all on one ground that covers the grid. The
    /// static scene is the same for every car count up to 200.
    void Build(int cars, int boxes) {
        const int cells = std::max(cars, 200);
        const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(cells))));
        const float width = kBlock * static_cast<float>(columns) + 400.0f;
        StaticBox(Vector3(0, -0.5f, 0), Vector3(2 * width, 1, 2 * width));
        Vehicle(Vector3(-100, 1.15f, -100), Vector3(2.5f, 1.5f, 12), 12000, 3, 8, 2.2f, 800, 8);
        for (int i = 0; i < cars; ++i) {
            const Vector3 cell(kBlock * static_cast<float>(i % columns), 0,
                               kBlock * static_cast<float>(i / columns));
            Vehicle(cell + Vector3(0, 0.9f, 0), Vector3(1.8f, 1.0f, 4.2f), 1500, 2, 2.7f, 1.6f, 150,
                    12);
        }
        for (int i = 0; i < boxes; ++i) {
            const int cell = (i / 10) % cells;
            const float cx = kBlock * static_cast<float>(cell % columns) - kBlock * 0.5f;
            const float cz = kBlock * static_cast<float>(cell / columns) - kBlock * 0.5f;
            StaticBox(Vector3(cx + static_cast<float>(i % 10) * 0.6f, 0.5f, cz),
                      Vector3(0.5f, 1, 0.5f));
        }
    }

    void Report(benchmark::State& state) const {
        state.counters["wheels"] = static_cast<double>(wheels.size());
        state.counters["per_wheel"] = benchmark::Counter(
            static_cast<double>(state.iterations()) * static_cast<double>(wheels.size()),
            benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        // Every vehicle is driving, not asleep and not resting on its stops.
        double speed = 0;
        for (Rigidbody* rb : bodies) speed += rb->velocity().magnitude();
        state.counters["mean_speed"] = speed / static_cast<double>(bodies.size());
        int onStop = 0;
        for (WheelCollider* w : wheels) {
            Vector3 centre;
            engine::Quaternion rotation;
            w->GetWorldPose(centre, rotation);
            const Vector3 mount = w->transform()->TransformPoint(w->center);
            const float extension = Vector3::Dot(mount - centre, w->transform()->up());
            onStop += extension < 0.01f * kTravel ? 1 : 0;
        }
        state.counters["on_stop"] = onStop;
    }
};

void Run(benchmark::State& state, int cars, int boxes) {
    engine::World world;
    Street street;
    street.Build(cars, boxes);
    auto& physics = world.System<engine::PhysicsWorld>();
    for (int i = 0; i < kSettleSteps; ++i) physics.FixedStep(kStep);  // settle and get going
    for (auto _ : state) physics.FixedStep(kStep);
    street.Report(state);
}

/// Argument: cars on the street.
void PhysicsStep(benchmark::State& state) {
    Run(state, static_cast<int>(state.range(0)), kBoxes);
}
BENCHMARK(PhysicsStep)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

/// Argument: kerb boxes around the bus.
void BusAlone(benchmark::State& state) {
    Run(state, 0, static_cast<int>(state.range(0)));
}
BENCHMARK(BusAlone)
    ->Arg(0)
    ->Arg(kBoxes)
    ->Iterations(5 * kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
