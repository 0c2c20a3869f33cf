/*
 * Ties a collider component to its physics world. Enabling registers it, disabling or destroying
 * takes it out, and shape changes in between only mark it dirty for the next flush. The world and
 * state are kept while disabled, so enabling again returns it to the same world.
 */
#include "engine/physics/Collider.h"

#include "PhysicsWorldImpl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_ && state_ && state_->registered) world_->impl().RemoveCollider(this);
}

void Collider::OnEnable() {
    if (!world_) world_ = PhysicsWorld::Current();
    if (!world_) {
        Debug::LogError(TypeName() + " on " + gameObject()->name + " has no world to live in");
        return;
    }
    if (!state_) state_ = std::make_unique<detail::ColliderState>();
    if (!state_->registered) world_->impl().AddCollider(this);
}

void Collider::OnDisable() {
    if (world_ && state_ && state_->registered) world_->impl().RemoveCollider(this);
}

void Collider::MarkShapeChanged() {
    // An unregistered collider needs no mark, since AddCollider marks it dirty when it is enabled.
    if (world_ && state_ && state_->registered) world_->impl().MarkDirty(this);
}

void Collider::SetIsTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    MarkShapeChanged();
}

void Collider::SetSharedMaterial(std::shared_ptr<PhysicMaterial> material) {
    sharedMaterial_ = std::move(material);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The stored body is current only while the collider is clean; a pending rebuild may change
    // it, so the parents are walked instead.
    if (state_ && state_->registered && !state_->dirty) return state_->body;
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* rb = t->gameObject()->GetComponent<Rigidbody>(); rb && rb->enabled()) return rb;
    return nullptr;
}

Bounds Collider::bounds() const {
    const Bounds local = LocalBounds();
    const Transform* t = transform();
    const Vector3 e = local.extents;
    // The box starts as a point at the centre, so the world origin is not drawn in.
    Bounds world(t->TransformPoint(local.center), Vector3::zero());
    // The bits of i pick the signs: 5 is binary 101, giving +x, -y, +z. All eight corners are
    // needed because rotation can make any of them the outermost.
    for (int i = 0; i < 8; ++i) {
        const Vector3 corner(local.center.x + ((i & 1) ? e.x : -e.x),
                             local.center.y + ((i & 2) ? e.y : -e.y),
                             local.center.z + ((i & 4) ? e.z : -e.z));
        world.Encapsulate(t->TransformPoint(corner));
    }
    return world;
}

}  // namespace engine
