#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

struct BodyState;
struct ColliderState;

/// What a Bullet collision object's user pointer leads to: a body's compound object or one
/// collider's own object (static colliders and triggers).
struct Host {
    BodyState* body = nullptr;
    ColliderState* collider = nullptr;
};

/// The Bullet shape of one collider and the data it points into.
struct ShapeBuild {
    bool forDynamicBody = false;  ///< in: a dynamic body cannot carry triangle meshes
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionShape> inner;
    std::unique_ptr<btStridingMeshInterface> mesh;
    std::vector<float> floats;  ///< vertex or height data Bullet keeps a pointer into
    std::vector<int> indices;
    btTransform offset = btTransform::getIdentity();  ///< shape in the collider's frame
    float volume = 0.0f;  ///< m³, shares a body's mass among its colliders
};

struct ColliderState {
    Collider* owner = nullptr;
    PhysicsWorld::Impl* world = nullptr;
    Host host;
    ShapeBuild build;
    std::unique_ptr<btCollisionObject> object;  ///< own object: static colliders and triggers
    Rigidbody* body = nullptr;                  ///< attached simulated body
    int childIndex = -1;                        ///< in the body's compound
    bool registered = false;
    bool dirty = false;
    bool triggerObject = false;  ///< the own object is a trigger
    std::uint64_t poseVersion = 0;
    Vector3 scale = Vector3::one();
    std::uint64_t dataVersion = 0;  ///< terrain heights the shape was built from
    bool terrain = false;
    btTransform localInBody = btTransform::getIdentity();  ///< shape in the body's pose frame
    bool reportedNoBody = false;
};

}  // namespace engine::detail
