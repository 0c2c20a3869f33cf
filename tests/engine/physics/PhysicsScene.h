/*
 * Builds the recurring physics scenes: fixed boxes, a ground, loose boxes and a four-wheeled
 * vehicle, each made of game objects with their components attached. The builders return plain
 * pointers to the component a test is likely to adjust next, and the game object is reached
 * through it. A recording behaviour can be added to such an object to turn its physics callbacks
 * into lists that a test can search or count.
 */
#pragma once
// Small scene builders shared by the physics tests.
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WheelCollider.h"

namespace physics_test {

using engine::BoxCollider;
using engine::GameObject;
using engine::Quaternion;
using engine::Rigidbody;
using engine::Vector3;
using engine::WheelCollider;

// Adds no Rigidbody, which is what makes the box static.
inline BoxCollider* StaticBox(const std::string& name, Vector3 position, Vector3 size,
                              Quaternion rotation = Quaternion::identity()) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPositionAndRotation(position, rotation);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

/// A flat ground whose top face is at y = 0.
inline BoxCollider* Ground(float halfSize = 200.0f) {
    // The box is 1 m thick and centred at -0.5, which puts its top at 0. The default half size of
    // 200 gives a square of 400 m a side.
    return StaticBox("Ground", Vector3(0, -0.5f, 0), Vector3(2 * halfSize, 1, 2 * halfSize));
}

inline Rigidbody* DynamicBox(const std::string& name, Vector3 position, Vector3 size, float mass) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(mass);
    return rb;
}

/// Records every message a behaviour receives, in order.
class Recorder : public engine::Behaviour {
  public:
    std::vector<std::string> events;
    // Filled on enter alone; stays and exits leave just their entry in the event list.
    std::vector<engine::Collision> collisions;
    std::vector<float> jointBreaks;

    void OnTriggerEnter(engine::Collider* other) override { Add("TriggerEnter", other); }
    void OnTriggerStay(engine::Collider* other) override { Add("TriggerStay", other); }
    void OnTriggerExit(engine::Collider* other) override { Add("TriggerExit", other); }
    void OnCollisionEnter(const engine::Collision& c) override {
        Add("CollisionEnter", c.collider.get());
        collisions.push_back(c);
    }
    void OnCollisionStay(const engine::Collision& c) override {
        Add("CollisionStay", c.collider.get());
    }
    void OnCollisionExit(const engine::Collision& c) override {
        Add("CollisionExit", c.collider.get());
    }
    void OnJointBreak(float force) override { jointBreaks.push_back(force); }

    // Counts entries that start with the prefix, as "kind:name". "Trigger" counts enters, stays
    // and exits together, and "TriggerEnter:Crate" would also count an object named "Crate2".
    int Count(const std::string& prefix) const {
        int n = 0;
        for (const auto& e : events)
            if (e.rfind(prefix, 0) == 0) ++n;
        return n;
    }

  private:
    void Add(const std::string& kind, engine::Collider* other) {
        events.push_back(kind + ":" + (other ? other->gameObject()->name : std::string("null")));
    }
};

/// A box body on four wheel colliders, wheels at the corners of its underside.
struct Vehicle {
    Rigidbody* body = nullptr;
    std::vector<WheelCollider*> wheels;  ///< front left, front right, rear left, rear right
};

// The mass goes to the body and wheelMass to each wheel; neither is reduced by the other.
struct VehicleSpec {
    float mass = 10000.0f;            ///< kg
    Vector3 size{2.5f, 1.5f, 8.0f};   ///< m of the body box
    float track = 2.2f;               ///< m between left and right wheels
    float wheelbase = 6.0f;           ///< m between front and rear wheels
    float radius = 0.5f;              ///< m
    float suspensionDistance = 0.3f;  ///< m
    engine::JointSpring spring{300000.0f, 30000.0f, 0.5f};
    float wheelMass = 100.0f;  ///< kg
};

inline Vehicle MakeVehicle(Vector3 position, const VehicleSpec& spec = {},
                           Quaternion rotation = Quaternion::identity()) {
    Vehicle v;
    GameObject* root = GameObject::Create("Vehicle");
    root->transform()->SetPositionAndRotation(position, rotation);
    root->AddComponent<BoxCollider>()->SetSize(spec.size);
    // Wheel positions are local to the body's centre, so its underside is half the height down:
    // -0.75 for the default 1.5 m.
    const float bottom = -spec.size.y * 0.5f;
    const float xs[] = {-spec.track * 0.5f, spec.track * 0.5f};
    const float zs[] = {spec.wheelbase * 0.5f, -spec.wheelbase * 0.5f};
    // Front before rear outside, left before right inside: this nesting yields the wheel order
    // that Vehicle promises. With the defaults the first wheel sits at x -1.1, z 3 and the last at
    // x 1.1, z -3.
    for (float z : zs) {
        for (float x : xs) {
            // Parented to the root, so the wheels follow the position and rotation given to the
            // vehicle.
            GameObject* w = GameObject::Create("Wheel", root->transform());
            w->transform()->SetLocalPosition(Vector3(x, bottom, z));
            auto* wheel = w->AddComponent<WheelCollider>();
            wheel->radius = spec.radius;
            wheel->suspensionDistance = spec.suspensionDistance;
            wheel->suspensionSpring = spec.spring;
            wheel->mass = spec.wheelMass;
            v.wheels.push_back(wheel);
        }
    }
    v.body = root->AddComponent<Rigidbody>();
    v.body->SetMass(spec.mass);
    return v;
}

}  // namespace physics_test
