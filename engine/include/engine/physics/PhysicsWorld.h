#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/core/WorldSystem.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class World;
class Collider;
class Rigidbody;
class ConfigurableJoint;

/// The physics of one World: a Bullet world stepped once per fixed step. Each step: structure
/// changes are applied (colliders and bodies added, removed or resized); moved transforms are
/// pushed (a moved dynamic body is teleported); FixedUpdate has already run, so wheels then
/// apply their forces; Bullet integrates; awake bodies write their poses back; joints break;
/// trigger and collision messages are delivered.
class PhysicsWorld : public WorldSystem {
  public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    /// The physics world of World::Current(), created on first use; null without a world.
    static PhysicsWorld* Current();

    void FixedStep(float dt) override;
    /// Right after the frame's fixed steps: interpolating bodies show their blended pose.
    void Input() override;

    Vector3 gravity() const { return gravity_; }  ///< m/s²
    void SetGravity(const Vector3& gravity);
    /// On: queries first push transforms moved since the last step, as a step would.
    bool autoSyncTransforms() const { return autoSyncTransforms_; }
    void SetAutoSyncTransforms(bool on) { autoSyncTransforms_ = on; }
    /// rad/s for bodies that have not set their own.
    float defaultMaxAngularVelocity() const { return defaultMaxAngularVelocity_; }
    void SetDefaultMaxAngularVelocity(float radiansPerSecond);
    bool queriesHitTriggers() const { return queriesHitTriggers_; }
    void SetQueriesHitTriggers(bool hit) { queriesHitTriggers_ = hit; }
    /// Threads that share a step's passes over vehicles (their wheels) and over moving bodies
    /// (damping, predicted and new poses), the stepping thread among them; 1 (the default)
    /// keeps the whole step on the stepping thread. Poses come out the same, bit for bit,
    /// whatever the count.
    int stepThreads() const;
    void SetStepThreads(int threads);

    /// The layer collision matrix, symmetric; every pair collides at first.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    std::uint32_t LayerCollisionMask(int layer) const;
    void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    bool GetIgnoreCollision(const Collider* a, const Collider* b) const;

    /// Pushes transforms moved since the last step into the simulation.
    void SyncTransforms();

    // Queries; the mask selects collider layers.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                 float maxDistance, LayerMask mask, QueryTriggerInteraction triggers);
    /// Every hit, nearest first, into `hits` (cleared first).
    int RaycastAll(const Vector3& origin, const Vector3& direction, std::vector<RaycastHit>& hits,
                   float maxDistance, LayerMask mask, QueryTriggerInteraction triggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                    float maxDistance, LayerMask mask, QueryTriggerInteraction triggers);
    /// Colliders overlapping the sphere into `results` (cleared first), in creation order.
    int OverlapSphere(const Vector3& position, float radius, std::vector<Collider*>& results,
                      LayerMask mask, QueryTriggerInteraction triggers);
    bool CheckSphere(const Vector3& position, float radius, LayerMask mask,
                     QueryTriggerInteraction triggers);

    // --- used by the physics components ---
    struct Impl;
    Impl& impl() { return *impl_; }
    World& world() { return world_; }
    float fixedTime() const;  ///< s of the last step

  private:
    World& world_;
    std::unique_ptr<Impl> impl_;
    Vector3 gravity_{0.0f, -9.81f, 0.0f};  ///< m/s²
    bool autoSyncTransforms_ = false;
    float defaultMaxAngularVelocity_ = 7.0f;  ///< rad/s
    bool queriesHitTriggers_ = true;
};

}  // namespace engine
