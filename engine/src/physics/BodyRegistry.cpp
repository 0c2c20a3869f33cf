// Rigid bodies entering and leaving the Bullet world, and the flags that follow their settings.
#include "JointState.h"
#include "PhysicsWorldImpl.h"
#include "RegistryHelpers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using detail::BodyState;

namespace {

/// How many colliders and wheels sit on an object and below it.
void CountParts(const Transform* root, std::size_t& colliders, std::size_t& wheels) {
    for (const auto& component : root->gameObject()->components()) {
        // Wheels are tested first because a WheelCollider is also a Collider and would otherwise
        // be counted among the compound's parts.
        if (dynamic_cast<const WheelCollider*>(component.get())) {
            ++wheels;
        } else if (dynamic_cast<const Collider*>(component.get())) {
            ++colliders;
        }
    }
    for (const Transform* child : root->children()) CountParts(child, colliders, wheels);
}

}  // namespace

// Room is made for the whole subtree, whichever body its parts end up on, so the counts are upper
// estimates. A collider may become a compound child or a trigger, so both lists get the full
// collider count.
void PhysicsWorld::Impl::ReserveParts(const Rigidbody* rb, BodyState& st) {
    std::size_t colliders = 0, wheels = 0;
    CountParts(rb->transform(), colliders, wheels);
    st.colliders.reserve(colliders);
    st.triggers.reserve(colliders);
    st.wheels.reserve(wheels);
    if (wheels == 0) return;
    st.wheelContacts.reserve(wheels);
    st.wheelMounts.reserve(wheels);
    detail::ReserveWheelCandidates(st);
}

using detail::DepthOf;
using detail::EraseValue;
using detail::FromBt;
using detail::ToBt;

void PhysicsWorld::Impl::AddBody(Rigidbody* rb) {
    BodyState& st = *rb->state_;
    st.owner = rb;
    st.world = this;
    st.host.body = &st;
    st.compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, st.compound.get(),
                                                  btVector3(1, 1, 1));
    st.body = std::make_unique<btRigidBody>(info);
    // Bullet keeps this raw pointer into the BodyState, so the state must not move while the body
    // exists.
    st.body->setUserPointer(&st.host);
    st.body->setCollisionFlags(st.body->getCollisionFlags() |
                               btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // About the rest speeds below which a body may fall asleep after two seconds.
    st.body->setSleepingThresholds(0.1f, 0.1f);
    // Without this flag addRigidBody would overwrite the body's gravity with the world's, which is
    // zero, each time ReAddBody runs. ApplyBodyFlags sets gravity per body instead.
    st.body->setFlags(st.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    st.comFrame = btTransform::getIdentity();
    const btTransform pose = BodyPoseWorld(rb);
    st.body->setWorldTransform(pose);
    st.body->setInterpolationWorldTransform(pose);
    st.previousPose = pose;
    // RemoveBody stores the velocities here, so a body taken out at 5 m/s and added again carries
    // on at 5 m/s.
    st.body->setLinearVelocity(ToBt(rb->pendingVelocity_));
    st.body->setAngularVelocity(ToBt(rb->pendingAngularVelocity_));
    st.depth = DepthOf(rb->transform());
    st.poseVersion = rb->transform()->poseVersion();
    st.dampingDt = -1.0f;
    ReserveParts(rb, st);
    bodies.push_back(rb);
    ++bodiesVersion;
    posesInSync = false;
    // The body joins at the end of the list; the next Flush works out depths again and moves it
    // behind its parents and ahead of deeper bodies.
    bodiesUnsorted = true;
    ApplyMassProperties(rb);
    dynamics->addRigidBody(st.body.get());
    // This must be set before ApplyBodyFlags: a new kinematic body still lacks Bullet's kinematic
    // flag there, and ReAddBody does nothing while inWorld is false.
    st.inWorld = true;
    ApplyBodyFlags(rb);
    // The compound is still empty. Colliders below were static or belonged to a body further up;
    // the next Flush rebuilds them and FindSimulatedBody now leads them here.
    MarkSubtreeDirty(rb->transform());
}

void PhysicsWorld::Impl::RemoveBody(Rigidbody* rb) {
    BodyState* st = detail::StateOf(rb);
    // A body that was never added, or has already been removed, ends here, so a second call does
    // no harm.
    if (!st || !st->body) return;
    posesInSync = false;
    // Constraints hold references to their Bullet bodies, so those using this one must go before
    // it is destroyed.
    for (ConfigurableJoint* j : joints)
        if (detail::StateOf(j) && detail::StateOf(j)->Uses(rb))
            detail::DestroyConstraint(*this, *detail::StateOf(j));
    {
        // Pairs end while the colliders still belong to the body, so the body's object hears
        // the exits its enters came with. A handler may change or destroy what we walk.
        detail::ListPool<Ref<Collider>>::Lease touching(colliderRefLists);
        touching->assign(st->colliders.begin(), st->colliders.end());
        touching->insert(touching->end(), st->triggers.begin(), st->triggers.end());
        Ref<Rigidbody> self(rb);
        for (const Ref<Collider>& c : *touching)
            if (c) contacts.Remove(c.get());
        // Test self first: if a handler destroyed the Rigidbody, st dangles and must not be read.
        // If a handler only removed the body, the nested call has already done the rest.
        if (!self || !st->body) return;
    }
    // A fresh copy is taken because handlers may have changed the lists, and Detach edits them
    // during the walk by moving the last child into the freed slot.
    detail::ListPool<Collider*>::Lease attached(colliderLists);
    attached->assign(st->colliders.begin(), st->colliders.end());
    attached->insert(attached->end(), st->triggers.begin(), st->triggers.end());
    attached->insert(attached->end(), st->wheels.begin(), st->wheels.end());
    for (Collider* c : *attached) {
        Detach(c);
        // The next Flush finds these colliders a new home: a simulated body further up, or an
        // object of their own as static colliders. By then this body is gone, so the search passes
        // over it.
        MarkDirty(c);
    }
    rb->pendingVelocity_ = FromBt(st->body->getLinearVelocity());
    rb->pendingAngularVelocity_ = FromBt(st->body->getAngularVelocity());
    if (st->inWorld) dynamics->removeRigidBody(st->body.get());
    st->inWorld = false;
    EraseValue(bodies, rb);
    ++bodiesVersion;
    // The Bullet body points at the compound without owning it, so the body is freed first.
    st->body.reset();
    st->compound.reset();
}

// Bullet picks a body's collision group and its place in the list of moving bodies when it is
// added, so a change of kinematic state takes effect fully only after leaving and entering again.
void PhysicsWorld::Impl::ReAddBody(Rigidbody* rb) {
    BodyState& st = *detail::StateOf(rb);
    if (!st.inWorld) return;
    dynamics->removeRigidBody(st.body.get());
    dynamics->addRigidBody(st.body.get());
}

void PhysicsWorld::Impl::ApplyBodyFlags(Rigidbody* rb) {
    BodyState& st = *detail::StateOf(rb);
    btRigidBody* body = st.body.get();
    int flags = body->getCollisionFlags();
    const bool wasKinematic = (flags & btCollisionObject::CF_KINEMATIC_OBJECT) != 0;
    if (rb->isKinematic_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    body->setCollisionFlags(flags);
    if (wasKinematic != rb->isKinematic_) {
        ApplyMassProperties(rb);
        ReAddBody(rb);
        // A triangle mesh can only stay on a body that does not move by itself.
        for (Collider* c : std::vector<Collider*>(st.colliders)) MarkDirty(c);
    }
    if (rb->isKinematic_) {
        // The state is forced because setActivationState refuses to leave DISABLE_DEACTIVATION,
        // which would leave a body that turns dynamic unable to sleep again.
        body->forceActivationState(DISABLE_DEACTIVATION);
    } else if (body->getActivationState() == DISABLE_DEACTIVATION ||
               body->getActivationState() == ISLAND_SLEEPING) {
        body->forceActivationState(ACTIVE_TAG);
        body->setDeactivationTime(0);
    }
    const bool gravity = rb->useGravity_ && !rb->isKinematic_;
    body->setGravity(gravity ? ToBt(owner.gravity_) : btVector3(0, 0, 0));
    const auto c = rb->constraints_;
    using RC = RigidbodyConstraints;
    // A factor of 0 cancels the solver's effect on that axis: freezing X and Z gives (0, 1, 0), so
    // the body can only be pushed up and down.
    body->setLinearFactor(btVector3(HasFlag(c, RC::FreezePositionX) ? 0 : 1,
                                    HasFlag(c, RC::FreezePositionY) ? 0 : 1,
                                    HasFlag(c, RC::FreezePositionZ) ? 0 : 1));
    body->setAngularFactor(btVector3(HasFlag(c, RC::FreezeRotationX) ? 0 : 1,
                                     HasFlag(c, RC::FreezeRotationY) ? 0 : 1,
                                     HasFlag(c, RC::FreezeRotationZ) ? 0 : 1));
    st.dampingDt = -1.0f;
}

// The search starts at the collider's own object and the nearest simulated body wins. A Rigidbody
// without a Bullet body is passed over, and null means the collider is static.
Rigidbody* PhysicsWorld::Impl::FindSimulatedBody(const Collider* c) const {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        auto* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && detail::StateOf(rb) && detail::StateOf(rb)->body) return rb;
    }
    return nullptr;
}

// The pose carries no scale, since colliders bake the scale into their shapes.
btTransform PhysicsWorld::Impl::BodyPoseWorld(const Rigidbody* rb) const {
    const Transform* t = rb->transform();
    return ToBt(t->position(), t->rotation());
}

}  // namespace engine
