// One fixed physics step of a busy street: a bus on six wheel colliders, 200 cars on four
// each driving in circles, and 2,000 static boxes along the blocks.
#include <benchmark/benchmark.h>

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

constexpr int kCars = 200;
constexpr int kBoxes = 2000;
constexpr float kBlock = 40.0f;  ///< m between car cells
constexpr int kColumns = 10;

void StaticBox(Vector3 position, Vector3 size) {
    GameObject* go = GameObject::Create("Box");
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
}

/// A body on wheels along both sides, spaced over its wheelbase; returns its wheels.
std::vector<WheelCollider*> Vehicle(std::vector<Rigidbody*>& bodies, Vector3 position, Vector3 size,
                                    float mass, int axles, float wheelbase, float track,
                                    float torque, float steer) {
    GameObject* root = GameObject::Create("Vehicle");
    root->transform()->SetPosition(position);
    root->AddComponent<BoxCollider>()->SetSize(size);
    std::vector<WheelCollider*> wheels;
    for (int a = 0; a < axles; ++a) {
        const float z =
            wheelbase * 0.5f - wheelbase * static_cast<float>(a) / static_cast<float>(axles - 1);
        for (float x : {-track * 0.5f, track * 0.5f}) {
            GameObject* w = GameObject::Create("Wheel", root->transform());
            w->transform()->SetLocalPosition(Vector3(x, -size.y * 0.5f, z));
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = 0.4f;
            wheel->suspensionDistance = 0.25f;
            wheel->suspensionSpring = {mass * 12.0f, mass * 1.2f, 0.5f};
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
    return wheels;
}

void PhysicsStep(benchmark::State& state) {
    engine::World world;
    StaticBox(Vector3(0, -0.5f, 0), Vector3(2000, 1, 2000));
    std::vector<Rigidbody*> bodies;
    std::vector<WheelCollider*> wheels = Vehicle(
        bodies, Vector3(-100, 1.3f, -100), Vector3(2.5f, 1.5f, 12), 12000, 3, 8, 2.2f, 800, 8);
    const int rows = kCars / kColumns;
    for (int i = 0; i < kCars; ++i) {
        const Vector3 cell(kBlock * static_cast<float>(i % kColumns), 0,
                           kBlock * static_cast<float>(i / kColumns));
        auto car = Vehicle(bodies, cell + Vector3(0, 1.0f, 0), Vector3(1.8f, 1.0f, 4.2f), 1500, 2,
                           2.7f, 1.6f, 150, 12);
        wheels.insert(wheels.end(), car.begin(), car.end());
    }
    // Kerb stones on the corners between cells, ten per cell.
    for (int i = 0; i < kBoxes; ++i) {
        const int cell = i / 10;
        const float cx = kBlock * static_cast<float>(cell % kColumns) - kBlock * 0.5f;
        const float cz = kBlock * static_cast<float>(cell / kColumns % rows) - kBlock * 0.5f;
        StaticBox(Vector3(cx + static_cast<float>(i % 10) * 0.6f, 0.5f, cz),
                  Vector3(0.5f, 1, 0.5f));
    }
    auto& physics = world.System<engine::PhysicsWorld>();
    for (int i = 0; i < 150; ++i) physics.FixedStep(0.02f);  // settle and get going
    for (auto _ : state) physics.FixedStep(0.02f);
    state.counters["wheels"] = static_cast<double>(wheels.size());
    state.counters["per_wheel"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(wheels.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Every vehicle is driving, not asleep: the mean speed shows it.
    double speed = 0;
    for (Rigidbody* rb : bodies) speed += rb->velocity().magnitude();
    state.counters["mean_speed"] = speed / static_cast<double>(bodies.size());
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
