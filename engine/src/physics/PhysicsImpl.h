#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "BulletMath.h"
#include "ContactTracker.h"
#include "engine/physics/PhysicsWorld.h"

class btHeightfieldTerrainShape;

namespace engine {
class WheelCollider;
}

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

struct BodyState {
    Rigidbody* owner = nullptr;
    PhysicsWorld::Impl* world = nullptr;
    Host host;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> colliders;  ///< compound children, index == child index
    std::vector<Collider*> triggers;   ///< attached triggers (own objects)
    std::vector<WheelCollider*> wheels;
    btTransform comFrame = btTransform::getIdentity();  ///< centre of mass in the pose frame
    Vector3 autoCenterOfMass;
    Vector3 autoInertia{1.0f, 1.0f, 1.0f};
    Quaternion autoInertiaRotation;
    std::uint64_t poseVersion = 0;
    int depth = 0;
    bool inWorld = false;
    bool massDirty = true;
    bool hasMovePosition = false, hasMoveRotation = false;
    Vector3 movePosition;
    Quaternion moveRotation;
    Vector3 preStepVelocity;
    btTransform previousPose = btTransform::getIdentity();  ///< for interpolation
    float dampingDt = -1.0f;  ///< step the Bullet damping was converted for
    bool movedKinematic = false;
    bool movedByGame = false;  ///< scratch of Interpolate  ///< a kinematic
                               ///< MovePosition/MoveRotation ran this step
};

struct JointState;

struct PairHash {
    std::size_t operator()(std::uint64_t key) const { return std::hash<std::uint64_t>()(key); }
};

}  // namespace engine::detail

namespace engine {

struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();

    PhysicsWorld& owner;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btDbvtBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics;
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<Rigidbody*> bodies;    ///< simulated, parents before children
    std::vector<Collider*> colliders;  ///< registered, in registration order
    std::vector<Collider*> dirtyColliders;
    std::vector<Collider*> standalone;       ///< colliders with their own Bullet object
    std::vector<ConfigurableJoint*> joints;  ///< registered
    bool bodiesUnsorted = false;
    bool massDirty = false;  ///< some body's mass properties wait for the next flush
    std::uint32_t layerMatrix[LayerMask::kLayerCount];
    std::unordered_set<std::uint64_t, detail::PairHash> ignoredPairs;
    detail::ContactTracker contacts;
    float lastStep = 0.02f;

    // Structure.
    void AddBody(Rigidbody* rb);
    void RemoveBody(Rigidbody* rb);
    void AddCollider(Collider* c);
    void RemoveCollider(Collider* c);
    void MarkDirty(Collider* c);
    void MarkSubtreeDirty(Transform* root);
    void AddJoint(ConfigurableJoint* j);
    void RemoveJoint(ConfigurableJoint* j);
    void Flush();
    void RebuildCollider(Collider* c);
    void Detach(Collider* c);
    void ApplyMassProperties(Rigidbody* rb);
    void ReAddBody(Rigidbody* rb);
    void ApplyBodyFlags(Rigidbody* rb);
    Rigidbody* FindSimulatedBody(const Collider* c) const;

    // Poses.
    void SyncTransforms();
    void PushBodyPose(Rigidbody* rb, bool teleport);
    void WriteBackPoses();
    void Interpolate(float alpha);
    btTransform ColliderWorld(const Collider* c) const;
    btTransform BodyPoseWorld(const Rigidbody* rb) const;

    // Filtering.
    bool ShouldCollide(const Collider* a, const Collider* b) const;
    bool ObjectsMayCollide(const btCollisionObject* a, const btCollisionObject* b) const;
    static Collider* ColliderOf(const btCollisionObject* obj, int childIndex);
    static const detail::Host* HostOf(const btCollisionObject* obj);
    static Rigidbody* BodyOfObject(const btCollisionObject* obj);

    // Step parts.
    void StepWheels(float dt);
    void CollectContacts();
    void UpdateJoints();
    void CheckJointBreaks();
    void ClampAngularVelocities();
    void ApplyDamping(Rigidbody* rb, float dt);

    static std::uint64_t PairKey(const Collider* a, const Collider* b);

    /// m: manifold points closer than this count as touching.
    static constexpr float kTouchDistance = 0.01f;
};

std::unique_ptr<btOverlapFilterCallback> MakeOverlapFilter(const PhysicsWorld::Impl& world);
btNearCallback PhysicsNearCallback();

}  // namespace engine
