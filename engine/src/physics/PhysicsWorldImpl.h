#pragma once
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "BodyState.h"
#include "BulletMath.h"
#include "ColliderState.h"
#include "ContactTracker.h"
#include "DynamicsWorld.h"
#include "RayBroadphase.h"
#include "WheelCandidates.h"
#include "WheelPhase.h"
#include "engine/core/ListPool.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::detail {

struct JointState;

struct PairHash {
    std::size_t operator()(std::uint64_t key) const { return std::hash<std::uint64_t>()(key); }
};

}  // namespace engine::detail

namespace engine {

/// Static colliders (own objects without a body) stay out of Bullet's object list: they live in
/// the broadphase only, so Bullet's per-object loops of a step never see them, and they are
/// pushed only when their transform tells that it moved.
struct PhysicsWorld::Impl : TransformObserver {
    explicit Impl(PhysicsWorld& owner);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    PhysicsWorld& owner;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<detail::RayBroadphase> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<detail::DynamicsWorld> dynamics;
    std::unique_ptr<btOverlapFilterCallback> filter;

    std::vector<Rigidbody*> bodies;    ///< simulated, parents before children
    std::vector<Collider*> colliders;  ///< registered, in registration order
    std::vector<Collider*> dirtyColliders;
    std::vector<Collider*> flushScratch;  ///< the buffer Flush works in
    /// Lists lent to a body leaving the world, which a handler may make another body leave.
    detail::ListPool<Collider*> colliderLists;
    detail::ListPool<Ref<Collider>> colliderRefLists;
    std::vector<Collider*> carriedObjects;  ///< own Bullet objects carried by a body (triggers)
    std::vector<Collider*> staticObjects;   ///< own Bullet objects without a body
    std::vector<Collider*> terrains;        ///< static terrains, whose heights may change
    std::vector<Transform*> movedStatics;   ///< transforms of static colliders moved since the sync
    std::vector<Transform*> movedScratch;
    std::vector<ConfigurableJoint*> joints;  ///< registered
    bool bodiesUnsorted = false;
    bool massDirty = false;  ///< some body's mass properties wait for the next flush
    std::uint32_t layerMatrix[LayerMask::kLayerCount];
    std::unordered_set<std::uint64_t, detail::PairHash> ignoredPairs;
    detail::ContactTracker contacts;
    struct TriggerOverlap {
        Collider* a;
        Collider* b;
    };
    /// Pairs with a trigger found overlapping by this step's collision pass without a manifold.
    std::vector<TriggerOverlap> triggerOverlaps;
    float lastStep = 0.02f;                           ///< s
    std::vector<detail::WheelJob> wheelJobs;          ///< the vehicles, in body order
    std::vector<detail::WheelOutcome> wheelOutcomes;  ///< their wheels, vehicle by vehicle
    /// Per vehicle, what its solve left to the stepping thread: measuring its wheels again
    /// (then the solve), the forces on its ground and its log lines.
    std::vector<std::uint8_t> wheelJobMarks;
    std::uint64_t vehiclesListedFor[2] = {~0ull, ~0ull};  ///< bodiesVersion, wheelsVersion
    /// Grows whenever a static collider comes, goes or moves: the wheels' kept candidates
    /// hold while it stays.
    std::uint64_t staticEpoch = 1;
    std::uint64_t bodiesVersion = 0;  ///< grows whenever a body comes or goes
    std::uint64_t wheelsVersion = 0;  ///< grows whenever a wheel joins or leaves a body
    /// The sync found every body, carried object and static collider where its transform
    /// is, and no transform has moved since (`Transform::poseChanges` then read
    /// `syncedPoseChanges`): the hundreds of queries a step's scripts make sync once.
    bool posesInSync = false;
    std::uint64_t syncedPoseChanges = 0;
    detail::BodyBoxes bodyBoxes;  ///< the bodies' boxes for this step's wheel casts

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
    /// The radius of the sphere swept for a fast body: its smallest extent about its centre.
    void ApplyContinuousCollision(Rigidbody* rb);
    void ReAddBody(Rigidbody* rb);
    void ApplyBodyFlags(Rigidbody* rb);
    Rigidbody* FindSimulatedBody(const Collider* c) const;
    /// Sizes a body's lists for the parts below it, when it joins and when a part is added
    /// below it: a pooled car switched on for the first time long after the scene was built
    /// then allocates nothing.
    static void ReserveParts(const Rigidbody* rb, detail::BodyState& st);

    // Static objects.
    void AddStaticObject(Collider* c);
    void RemoveStaticObject(Collider* c);
    void OnTransformMoved(Transform& transform) override;
    void SyncMovedStatics();

    // Poses.
    /// Pushes a collider's own object when its transform moved, or marks it for a rebuild.
    void PushOwnObject(Collider* c);
    /// Puts a collider's own object where its transform and offset say, whatever moved.
    void PlaceOwnObject(Collider* c);
    void SyncTransforms();
    void SyncMovedTransforms();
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
    /// The near phase of a pair with a trigger of boxes and spheres: whether it overlaps, kept in
    /// `triggerOverlaps`. False when a shape needs the full contact test.
    bool TestTriggerPair(const btCollisionObject* a, const btCollisionObject* b);

    // Step parts.
    void ListVehicles();
    void StepWheels(float dt);
    void CollectContacts();
    void UpdateJoints();
    void CheckJointBreaks();
    /// After Bullet integrates: fast bodies are swept, angular velocities limited.
    void FinishIntegration(float dt);
    /// A body that moved further than its swept sphere in the step stops at its first hit.
    void SweepIfFast(Rigidbody* rb, float dt);
    void ApplyDamping(Rigidbody* rb, float dt);

    static std::uint64_t PairKey(const Collider* a, const Collider* b);

    /// m: manifold points closer than this count as touching.
    static constexpr float kTouchDistance = 0.01f;
};

std::unique_ptr<btOverlapFilterCallback> MakeOverlapFilter(const PhysicsWorld::Impl& world);
btNearCallback PhysicsNearCallback();

}  // namespace engine
