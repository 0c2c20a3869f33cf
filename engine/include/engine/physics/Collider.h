#pragma once
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Bounds.h"
#include "engine/core/Vector3.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderState;
struct ShapeBuild;
/// The physics module's record of a collider; null until it is first enabled.
inline ColliderState* StateOf(const Collider* collider);
}  // namespace detail

/// Base of every collider. A collider takes part while it is enabled on an active object. It
/// belongs to the nearest rigid body among its object and parents (its attachedRigidbody) and is
/// then part of that body's shape; without one it is static. A trigger reports overlaps instead
/// of pushing back. The collision layer is the object's layer.
class Collider : public Behaviour {
  public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    /// Compared by identity with ground materials; null is the default surface.
    const std::shared_ptr<PhysicMaterial>& sharedMaterial() const { return sharedMaterial_; }
    void SetSharedMaterial(std::shared_ptr<PhysicMaterial> material);
    /// Layers this collider never collides with, never triggers with and that wheels on them
    /// never stand on; added to the layer collision matrix.
    LayerMask excludeLayers() const { return excludeLayers_; }
    void SetExcludeLayers(LayerMask layers) { excludeLayers_ = layers; }

    /// The rigid body this collider belongs to, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    /// World axis-aligned box around the collider.
    Bounds bounds() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    Collider();
    /// Size, centre or shape data changed: the shape is rebuilt before the next step or query.
    void MarkShapeChanged();

    /// False for colliders that have no simulated shape (wheels).
    virtual bool HasShape() const { return true; }
    /// Builds the Bullet shape for the given world scale.
    virtual void BuildShape(detail::ShapeBuild& out, const Vector3& scale) const = 0;
    /// Box around the shape in the collider object's local space, before scale.
    virtual Bounds LocalBounds() const = 0;

  private:
    friend class PhysicsWorld;
    friend struct PhysicsWorld::Impl;
    friend detail::ColliderState* detail::StateOf(const Collider* collider);
    bool isTrigger_ = false;
    std::shared_ptr<PhysicMaterial> sharedMaterial_;
    LayerMask excludeLayers_;
    std::unique_ptr<detail::ColliderState> state_;
    PhysicsWorld* world_ = nullptr;
};

inline detail::ColliderState* detail::StateOf(const Collider* collider) {
    return collider ? collider->state_.get() : nullptr;
}

}  // namespace engine
