// Which Bullet object each collider lives in, and the mass properties of bodies. Changes are
// collected as they happen and applied before the next step or query.
#include <algorithm>

#include "JointState.h"
#include "PhysicsImpl.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using detail::BodyState;
using detail::ColliderState;
using detail::FromBt;
using detail::ToBt;

namespace {

// Removes the first match and keeps the order of the rest; a value that is not in the list is
// ignored, which Detach and RemoveCollider count on.
template <class T>
void EraseValue(std::vector<T*>& list, const T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

// Number of ancestors, 0 for a root. Flush sorts by it so that parents come before their children.
int DepthOf(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

// ---------------------------------------------------------------- bodies

void PhysicsWorld::Impl::AddBody(Rigidbody* rb) {
    // The body starts with an empty compound. Its colliders are only marked dirty at the end and
    // join it in the next Flush.
    BodyState& st = *rb->state_;
    st.owner = rb;
    st.world = this;
    // The Bullet object's user pointer leads to this host, whose filled member tells a body from a
    // collider with its own object.
    st.host.body = &st;
    st.compound = std::make_unique<btCompoundShape>(false);
    btRigidBody::btRigidBodyConstructionInfo info(rb->mass_, nullptr, st.compound.get(),
                                                  btVector3(1, 1, 1));
    st.body = std::make_unique<btRigidBody>(info);
    st.body->setUserPointer(&st.host);
    st.body->setCollisionFlags(st.body->getCollisionFlags() |
                               btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // About the rest speeds below which a body may fall asleep after two seconds.
    st.body->setSleepingThresholds(0.1f, 0.1f);
    // Without this flag addRigidBody would overwrite the body's gravity with the world's, here and
    // in ReAddBody.
    st.body->setFlags(st.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    // With an identity frame the body's transform equals the Rigidbody's pose, which
    // ApplyMassProperties below takes as its starting point.
    st.comFrame = btTransform::getIdentity();
    const btTransform pose = BodyPoseWorld(rb);
    st.body->setWorldTransform(pose);
    st.body->setInterpolationWorldTransform(pose);
    st.previousPose = pose;
    st.body->setLinearVelocity(ToBt(rb->pendingVelocity_));
    st.body->setAngularVelocity(ToBt(rb->pendingAngularVelocity_));
    st.depth = DepthOf(rb->transform());
    st.poseVersion = rb->transform()->poseVersion();
    st.dampingDt = -1.0f;
    bodies.push_back(rb);
    bodiesUnsorted = true;
    // Runs before addRigidBody because Bullet picks the collision group from the static and
    // kinematic flags, and setMassProps sets or clears the static one.
    ApplyMassProperties(rb);
    dynamics->addRigidBody(st.body.get());
    // Set before ApplyBodyFlags, whose call to ReAddBody does nothing for a body outside the
    // world.
    st.inWorld = true;
    ApplyBodyFlags(rb);
    // Colliders below this object may so far have been static or belonged to a body higher up; the
    // rebuild lets them find this one.
    MarkSubtreeDirty(rb->transform());
}

// Takes the body out of Bullet and frees its colliders. Marked dirty, they look for another body
// further up in the next Flush, or become static.
void PhysicsWorld::Impl::RemoveBody(Rigidbody* rb) {
    BodyState* st = rb->state();
    if (!st || !st->body) return;
    // Constraints hold references to the btRigidBody, so they go before it is destroyed.
    for (ConfigurableJoint* j : joints)
        if (j->state() && j->state()->Uses(rb)) detail::DestroyConstraint(*this, *j->state());
    // Works on a copy, since Detach erases from these very lists.
    auto attached = st->colliders;
    attached.insert(attached.end(), st->triggers.begin(), st->triggers.end());
    attached.insert(attached.end(), st->wheels.begin(), st->wheels.end());
    for (Collider* c : attached) {
        Detach(c);
        MarkDirty(c);
    }
    // Saved so that a later AddBody resumes with the same motion.
    rb->pendingVelocity_ = FromBt(st->body->getLinearVelocity());
    rb->pendingAngularVelocity_ = FromBt(st->body->getAngularVelocity());
    if (st->inWorld) dynamics->removeRigidBody(st->body.get());
    st->inWorld = false;
    EraseValue(bodies, rb);
    st->body.reset();
    st->compound.reset();
}

// Bullet chooses the collision group and its list of moving bodies when a body is added, so a
// change of kinematic state needs a removal and a new add.
void PhysicsWorld::Impl::ReAddBody(Rigidbody* rb) {
    BodyState& st = *rb->state();
    if (!st.inWorld) return;
    dynamics->removeRigidBody(st.body.get());
    dynamics->addRigidBody(st.body.get());
}

// Passes the kinematic state, gravity and frozen axes on to Bullet. Mass and world entry are
// redone only when the kinematic state really changed.
void PhysicsWorld::Impl::ApplyBodyFlags(Rigidbody* rb) {
    BodyState& st = *rb->state();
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
        // The mass comes first: it decides the static flag that the new add reads.
        ApplyMassProperties(rb);
        ReAddBody(rb);
        // A triangle mesh can only stay on a body that does not move by itself.
        for (Collider* c : std::vector<Collider*>(st.colliders)) MarkDirty(c);
    }
    // A kinematic body must not fall asleep. forceActivationState is needed on the way back,
    // because setActivationState leaves DISABLE_DEACTIVATION as it is. A sleeping body wakes, so
    // that new settings take effect.
    if (rb->isKinematic_) {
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
    // A factor of 0 blocks motion along or about that axis, 1 leaves it free.
    body->setLinearFactor(btVector3(HasFlag(c, RC::FreezePositionX) ? 0 : 1,
                                    HasFlag(c, RC::FreezePositionY) ? 0 : 1,
                                    HasFlag(c, RC::FreezePositionZ) ? 0 : 1));
    body->setAngularFactor(btVector3(HasFlag(c, RC::FreezeRotationX) ? 0 : 1,
                                     HasFlag(c, RC::FreezeRotationY) ? 0 : 1,
                                     HasFlag(c, RC::FreezeRotationZ) ? 0 : 1));
    // Makes the next ApplyDamping convert the drag values again.
    st.dampingDt = -1.0f;
}

// Derives the centre of mass and inertia from the attached colliders, lets custom values replace
// them, and moves the Bullet body's origin to that centre. The children are shifted the opposite
// way, so nothing moves in the world.
void PhysicsWorld::Impl::ApplyMassProperties(Rigidbody* rb) {
    BodyState& st = *rb->state();
    btRigidBody* body = st.body.get();
    const int n = static_cast<int>(st.colliders.size());

    // Mass shared among the colliders by volume (evenly when they have none).
    float totalVolume = 0.0f;
    // With mass 8, colliders of volume 1 and 3 get 2 and 6. If no collider reports a volume, each
    // gets mass / n.
    for (Collider* c : st.colliders) totalVolume += c->state()->build.volume;
    auto massOf = [&](Collider* c) {
        return totalVolume > 0.0f ? rb->mass_ * c->state()->build.volume / totalVolume
                                  : rb->mass_ / static_cast<float>(n);
    };
    btVector3 com(0, 0, 0);
    for (Collider* c : st.colliders) com += c->state()->localInBody.getOrigin() * massOf(c);
    // The shares add up to the body's mass, so this is their weighted average. Without colliders
    // or mass the centre stays at the Rigidbody's own origin.
    if (n > 0 && rb->mass_ > 0.0f) com /= rb->mass_;

    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (Collider* c : st.colliders) {
        const float m = massOf(c);
        btVector3 local(0, 0, 0);
        c->state()->build.shape->calculateLocalInertia(m, local);
        const btMatrix3x3& r = c->state()->localInBody.getBasis();
        btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
        // Turns the collider's diagonal inertia from its own axes into the body's axes.
        tensor += r * diag * r.transpose();
        const btVector3 d = c->state()->localInBody.getOrigin() - com;
        const float d2 = d.length2();
        // Parallel axis theorem: a mass of 2 at d = (3, 0, 0) adds 0 about x and 18 about both y
        // and z.
        tensor += btMatrix3x3(d2 - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                              d2 - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                              d2 - d.z() * d.z()) *
                  m;
    }
    btMatrix3x3 rotation = btMatrix3x3::getIdentity();
    if (n > 0) {
        // Bullet stores only a diagonal inertia, so the body frame is turned onto the principal
        // axes, and the rotation found here becomes part of comFrame.
        tensor.diagonalize(rotation, 1e-6f, 32);
        st.autoInertia = Vector3(tensor[0][0], tensor[1][1], tensor[2][2]);
        btQuaternion q;
        rotation.getRotation(q);
        st.autoInertiaRotation = FromBt(q);
    } else {
        // No collider gives a shape to work from, so a unit inertia keeps the body able to turn.
        st.autoInertia = Vector3::one();
        st.autoInertiaRotation = Quaternion::identity();
    }
    st.autoCenterOfMass = FromBt(com);

    // The automatic values are stored either way; a custom centre and a custom inertia each
    // replace theirs independently.
    const Vector3 center = rb->customCenterOfMass_ ? rb->centerOfMass_ : st.autoCenterOfMass;
    const Vector3 inertia = rb->customInertia_ ? rb->inertiaTensor_ : st.autoInertia;
    const Quaternion inertiaRotation =
        rb->customInertia_ ? rb->inertiaRotation_ : st.autoInertiaRotation;
    const btTransform newCom = ToBt(center, inertiaRotation);

    // Keep the pose and the motion of the material while the body frame moves.
    const btTransform pose = body->getWorldTransform() * st.comFrame.inverse();
    const btVector3 oldCenter = body->getWorldTransform().getOrigin();
    // Replaced only after pose was taken with the old frame; the other way round the object would
    // jump by the difference.
    st.comFrame = newCom;
    body->setWorldTransform(pose * newCom);
    body->setInterpolationWorldTransform(pose * newCom);
    const btVector3 shift = body->getWorldTransform().getOrigin() - oldCenter;
    // A spinning body moves at a different speed at each point, so the velocity is carried to the
    // new centre. Spin (0, 0, 2) and shift (1, 0, 0) add (0, 2, 0).
    body->setLinearVelocity(body->getLinearVelocity() + body->getAngularVelocity().cross(shift));

    const btTransform toCom = newCom.inverse();
    // Child i of the compound belongs to colliders[i], an order that RebuildCollider and Detach
    // keep. False leaves the bounding box to the single recalculation below.
    for (int i = 0; i < n; ++i)
        st.compound->updateChildTransform(i, toCom * st.colliders[i]->state()->localInBody, false);
    st.compound->recalculateLocalAabb();

    if (rb->isKinematic_) {
        // Bullet reads mass 0 as immovable, which suits a body driven by its transform.
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        // Zero mass or inertia would mean infinite resistance to Bullet, so a dynamic body gets a
        // tiny positive value instead.
        const float minimum = 1e-6f;
        body->setMassProps(std::max(rb->mass_, minimum),
                           btVector3(std::max(inertia.x, minimum), std::max(inertia.y, minimum),
                                     std::max(inertia.z, minimum)));
    }
    // The body may have been turned above, so the world-space inertia has to be worked out again.
    body->updateInertiaTensor();
    // Before addRigidBody there is no broadphase entry to update, as on the call from AddBody.
    if (st.inWorld) dynamics->updateSingleAabb(body);
    st.massDirty = false;
}

// ---------------------------------------------------------------- colliders

void PhysicsWorld::Impl::AddCollider(Collider* c) {
    // Only registers the collider; the next Flush builds its shape and finds its body. registered
    // must be set before MarkDirty, which ignores unregistered colliders.
    ColliderState& st = *c->state_;
    st.owner = c;
    st.world = this;
    st.host.collider = &st;
    st.registered = true;
    st.terrain = dynamic_cast<TerrainCollider*>(c) != nullptr;
    colliders.push_back(c);
    MarkDirty(c);
}

void PhysicsWorld::Impl::RemoveCollider(Collider* c) {
    ColliderState* st = c->state();
    if (!st || !st->registered) return;
    Detach(c);
    st->registered = false;
    // Taken out of the queue so that Flush does not meet a collider that may be gone by then.
    if (st->dirty) {
        EraseValue(dirtyColliders, c);
        st->dirty = false;
    }
    EraseValue(colliders, c);
    if (!ignoredPairs.empty()) {
        // Each ignored pair is stored under a key made of both colliders, so all partners still in
        // the list are tried.
        for (Collider* other : colliders) ignoredPairs.erase(PairKey(c, other));
    }
    contacts.Remove(c);
}

// The dirty flag keeps a collider from being queued twice, however many changes arrive before the
// next Flush.
void PhysicsWorld::Impl::MarkDirty(Collider* c) {
    ColliderState* st = c->state();
    if (!st || !st->registered || st->dirty) return;
    st->dirty = true;
    dirtyColliders.push_back(c);
}

void PhysicsWorld::Impl::MarkSubtreeDirty(Transform* root) {
    for (Collider* c : root->gameObject()->GetComponentsInChildren<Collider>(true)) MarkDirty(c);
}

// Searches from the collider's own object upwards and returns the nearest Rigidbody with a live
// Bullet body; one without is passed over. Null means the collider stands alone.
Rigidbody* PhysicsWorld::Impl::FindSimulatedBody(const Collider* c) const {
    for (Transform* t = c->transform(); t; t = t->parent()) {
        auto* rb = t->gameObject()->GetComponent<Rigidbody>();
        if (rb && rb->state() && rb->state()->body) return rb;
    }
    return nullptr;
}

// Undoes what RebuildCollider set up: a wheel's entry, an object of its own or a child of a
// compound. On a collider that was never attached it only resets fields.
void PhysicsWorld::Impl::Detach(Collider* c) {
    ColliderState& st = *c->state();
    Rigidbody* rb = st.body;
    if (auto* wheel = dynamic_cast<WheelCollider*>(c)) {
        if (rb) {
            EraseValue(rb->state()->wheels, wheel);
            // Woken because a sleeping body would not notice that its wheel is gone.
            rb->state()->body->activate(true);
        }
        wheel->grounded_ = false;
        wheel->compression_ = 0.0f;
        wheel->hit_ = WheelHit{};
        st.body = nullptr;
        return;
    }
    if (st.object) {
        // Taken out of the world before reset destroys it, as Bullet holds a plain pointer.
        dynamics->removeCollisionObject(st.object.get());
        st.object.reset();
        EraseValue(standalone, c);
        if (rb) EraseValue(rb->state()->triggers, c);
    } else if (rb && st.childIndex >= 0) {
        BodyState& body = *rb->state();
        const int index = st.childIndex;
        // Bullet moves the last child into the freed slot; the list follows.
        body.compound->removeChildShapeByIndex(index);
        // Removing A from [A, B, C] leaves [C, B], and C now has index 0. If c is itself the last
        // child it overwrites itself, and its index is cleared further down.
        body.colliders[index] = body.colliders.back();
        body.colliders[index]->state()->childIndex = index;
        body.colliders.pop_back();
        body.massDirty = true;
        // The world's flag tells Flush that some body needs new mass properties; the body's flag
        // tells it which.
        massDirty = true;
    }
    st.body = nullptr;
    st.childIndex = -1;
    st.triggerObject = false;
    // Frees the shape last, when no Bullet object or compound points at it any more.
    st.build = detail::ShapeBuild{};
}

// Pose of the Rigidbody's transform, not of Bullet's body, whose origin lies at the centre of
// mass.
btTransform PhysicsWorld::Impl::BodyPoseWorld(const Rigidbody* rb) const {
    const Transform* t = rb->transform();
    return ToBt(t->position(), t->rotation());
}

// Uses the offset in st.build, so RebuildCollider stores the build first. Terrain ignores its
// transform's rotation and stays upright.
btTransform PhysicsWorld::Impl::ColliderWorld(const Collider* c) const {
    const Transform* t = c->transform();
    const ColliderState& st = *c->state();
    const btTransform frame = st.terrain
                                  ? btTransform(btQuaternion::getIdentity(), ToBt(t->position()))
                                  : ToBt(t->position(), t->rotation());
    return frame * st.build.offset;
}

// Detaches the collider and builds it anew for its current scale and body. A wheel is only listed
// with its body, a trigger or bodyless collider gets its own Bullet object, and the rest become
// children of the body's compound.
void PhysicsWorld::Impl::RebuildCollider(Collider* c) {
    Detach(c);
    ColliderState& st = *c->state();
    Rigidbody* rb = FindSimulatedBody(c);
    st.poseVersion = c->transform()->poseVersion();
    if (auto* wheel = dynamic_cast<WheelCollider*>(c)) {
        if (!rb) {
            // Logged once per collider, as a rebuild may come again with every change.
            if (!st.reportedNoBody)
                Debug::LogError("WheelCollider on " + c->gameObject()->name +
                                " has no Rigidbody among its parents; it does nothing");
            st.reportedNoBody = true;
            return;
        }
        st.body = rb;
        rb->state()->wheels.push_back(wheel);
        rb->state()->body->activate(true);
        return;
    }
    if (!c->HasShape()) return;

    st.scale = c->transform()->lossyScale();
    detail::ShapeBuild build;
    // Only a solid collider on a non-kinematic body counts; MeshCollider then builds its hull.
    // This is why ApplyBodyFlags marks the colliders dirty when the kinematic state changes.
    build.forDynamicBody = rb && !rb->isKinematic_ && !c->isTrigger();
    c->BuildShape(build, st.scale);
    // Detach has already cleared the state, so a collider without a valid shape simply takes no
    // part.
    if (!build.shape) return;
    build.shape->setUserPointer(c);
    st.build = std::move(build);
    if (auto* terrain = dynamic_cast<TerrainCollider*>(c)) st.dataVersion = terrain->builtVersion();

    // A trigger stays out of the compound even when a body carries it, so it adds no mass and gets
    // no contact response.
    if (c->isTrigger() || !rb) {
        st.object = std::make_unique<btCollisionObject>();
        btCollisionObject* obj = st.object.get();
        obj->setCollisionShape(st.build.shape.get());
        obj->setUserPointer(&st.host);
        int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
        if (c->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        flags |= rb ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
        obj->setCollisionFlags(flags);
        obj->setWorldTransform(ColliderWorld(c));
        obj->setInterpolationWorldTransform(obj->getWorldTransform());
        dynamics->addCollisionObject(obj, btBroadphaseProxy::DefaultFilter,
                                     btBroadphaseProxy::AllFilter);
        // A trigger carried by a body is tested every step; static colliders only count as
        // active through the bodies that meet them.
        obj->forceActivationState(rb ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        st.triggerObject = c->isTrigger();
        st.body = rb;
        standalone.push_back(c);
        if (rb) rb->state()->triggers.push_back(c);
        return;
    }

    BodyState& body = *rb->state();
    st.body = rb;
    // Kept relative to the Rigidbody's pose, so it stays valid when the centre of mass moves.
    st.localInBody = BodyPoseWorld(rb).inverse() * ColliderWorld(c);
    // The current child count is the slot the new child will take, and equals its place in
    // body.colliders.
    st.childIndex = body.compound->getNumChildShapes();
    // The compound's origin is the centre of mass: with that at (0, 1, 0), unrotated, a collider
    // at (0, 3, 0) is placed at (0, 2, 0).
    body.compound->addChildShape(body.comFrame.inverse() * st.localInBody, st.build.shape.get());
    body.colliders.push_back(c);
    body.massDirty = true;
    massDirty = true;
}

// Applies the collected changes in a fixed order: rebuilding colliders raises the mass flags, so
// the mass pass follows and handles each body once, however many of its colliders changed.
void PhysicsWorld::Impl::Flush() {
    while (!dirtyColliders.empty()) {
        std::vector<Collider*> batch;
        // Anything marked dirty during a rebuild lands in the emptied queue instead of disturbing
        // this loop, and the outer loop picks it up.
        batch.swap(dirtyColliders);
        for (Collider* c : batch) {
            ColliderState* st = c->state();
            if (!st || !st->registered || !st->dirty) continue;
            // Cleared before the rebuild, so that a change arriving during it can queue the
            // collider again.
            st->dirty = false;
            RebuildCollider(c);
        }
    }
    if (massDirty) {
        massDirty = false;
        for (Rigidbody* rb : bodies)
            if (rb->state()->massDirty) ApplyMassProperties(rb);
    }
    if (bodiesUnsorted) {
        bodiesUnsorted = false;
        // Depths are read afresh, since objects may have changed parents after their bodies were
        // added.
        for (Rigidbody* rb : bodies) rb->state()->depth = DepthOf(rb->transform());
        // Parents end up before children, and the stable sort keeps the existing order among
        // bodies of equal depth.
        std::stable_sort(bodies.begin(), bodies.end(), [](Rigidbody* a, Rigidbody* b) {
            return a->state()->depth < b->state()->depth;
        });
    }
}

}  // namespace engine
