// Poses between transforms and Bullet: moved transforms are pushed before a step, simulated
// poses written back after it. Transform::poseVersion tells a transform someone moved from one
// the physics wrote last.
#include "PhysicsWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {

using detail::BodyState;
using detail::ColliderState;
using detail::FromBt;
using detail::ToBt;

namespace {

bool SameTransform(const btTransform& a, const btTransform& b) {
    return (a.getOrigin() - b.getOrigin()).length2() < 1e-12f &&
           std::abs(std::abs(a.getRotation().dot(b.getRotation())) - 1.0f) < 1e-7f;
}

bool SameScale(const Vector3& a, const Vector3& b) {
    return (a - b).sqrMagnitude() < 1e-10f;
}

void WriteTransform(Transform* t, const btTransform& pose) {
    t->SetPositionAndRotation(FromBt(pose.getOrigin()), FromBt(pose.getRotation()));
}

}  // namespace

void PhysicsWorld::Impl::PushBodyPose(Rigidbody* rb, bool teleport) {
    BodyState& st = *detail::StateOf(rb);
    const btTransform pose = BodyPoseWorld(rb);
    const btTransform center = pose * st.comFrame;
    st.body->setWorldTransform(center);
    if (teleport) st.body->setInterpolationWorldTransform(center);
    st.previousPose = pose;
    dynamics->updateSingleAabb(st.body.get());
    st.body->activate(true);
}

void PhysicsWorld::Impl::SyncTransforms() {
    if (!posesInSync || syncedPoseChanges != Transform::poseChanges()) SyncMovedTransforms();
    for (Collider* c : terrains) {
        auto* terrain = static_cast<TerrainCollider*>(c);
        if (terrain->terrainData() &&
            terrain->terrainData()->heightsVersion() != detail::StateOf(c)->dataVersion)
            MarkDirty(c);
    }
    if (!dirtyColliders.empty() || massDirty) Flush();
}

void PhysicsWorld::Impl::SyncMovedTransforms() {
    // Before the walk: a collider the walk marks dirty takes it back.
    posesInSync = true;
    for (Rigidbody* rb : bodies) {
        BodyState& st = *detail::StateOf(rb);
        Transform* t = rb->transform();
        if (t->poseVersion() != st.poseVersion) {
            PushBodyPose(rb, true);
            st.poseVersion = t->poseVersion();
        }
        if (st.hasMovePosition || st.hasMoveRotation) {
            const btTransform now = st.body->getWorldTransform() * st.comFrame.inverse();
            btTransform target = now;
            if (st.hasMovePosition) target.setOrigin(ToBt(st.movePosition));
            if (st.hasMoveRotation) target.setRotation(ToBt(st.moveRotation.normalized()));
            st.hasMovePosition = st.hasMoveRotation = false;
            st.body->setWorldTransform(target * st.comFrame);
            if (rb->isKinematic_) {
                // Bullet derives the kinematic velocity from the old and new transforms.
                st.movedKinematic = true;
            } else {
                st.body->setInterpolationWorldTransform(target * st.comFrame);
            }
            dynamics->updateSingleAabb(st.body.get());
            st.body->activate(true);
            if (!rb->isKinematic_) {
                WriteTransform(t, target);
                st.poseVersion = t->poseVersion();
            }
        }
        // Colliders on child objects may move against their body.
        const btTransform* inverse = nullptr;
        btTransform bodyInverse;
        for (std::size_t i = 0; i < st.colliders.size(); ++i) {
            Collider* c = st.colliders[i];
            ColliderState& cs = *detail::StateOf(c);
            Transform* ct = c->transform();
            if (ct == t || ct->poseVersion() == cs.poseVersion) continue;
            cs.poseVersion = ct->poseVersion();
            if (!ct->IsChildOf(t) || !SameScale(ct->lossyScale(), cs.scale)) {
                MarkDirty(c);
                continue;
            }
            if (!inverse) {
                bodyInverse = BodyPoseWorld(rb).inverse();
                inverse = &bodyInverse;
            }
            const btTransform local = bodyInverse * ColliderWorld(c);
            if (SameTransform(local, cs.localInBody)) continue;
            cs.localInBody = local;
            st.compound->updateChildTransform(static_cast<int>(i), st.comFrame.inverse() * local);
            st.massDirty = true;
            massDirty = true;
        }
    }
    for (Collider* c : carriedObjects) PushOwnObject(c);
    SyncMovedStatics();
    // Read after the walk: what it wrote itself is in step already.
    syncedPoseChanges = Transform::poseChanges();
}

void PhysicsWorld::Impl::PushOwnObject(Collider* c) {
    ColliderState& cs = *detail::StateOf(c);
    Transform* ct = c->transform();
    if (cs.dirty || ct->poseVersion() == cs.poseVersion) return;
    cs.poseVersion = ct->poseVersion();
    if (!cs.terrain && !SameScale(ct->lossyScale(), cs.scale)) {
        MarkDirty(c);
        return;
    }
    PlaceOwnObject(c);
}

void PhysicsWorld::Impl::PlaceOwnObject(Collider* c) {
    ColliderState& cs = *detail::StateOf(c);
    cs.object->setWorldTransform(ColliderWorld(c));
    dynamics->updateSingleAabb(cs.object.get());
    if (!cs.body) ++staticEpoch;
}

void PhysicsWorld::Impl::WriteBackPoses() {
    // Parents come before children, and a write moves only its own subtree, whose colliders
    // belong to this body or to later ones: each body's versions are final once it is written.
    for (Rigidbody* rb : bodies) {
        BodyState& st = *detail::StateOf(rb);
        Transform* t = rb->transform();
        if (rb->isKinematic_) {
            if (st.movedKinematic) {
                WriteTransform(t, st.body->getWorldTransform() * st.comFrame.inverse());
                st.movedKinematic = false;
            }
        } else if (st.body->isActive() || t->poseVersion() != st.poseVersion) {
            // A sleeping body is written again only when a parent's write moved its transform.
            WriteTransform(t, st.body->getWorldTransform() * st.comFrame.inverse());
        }
        st.poseVersion = t->poseVersion();
        for (Collider* c : st.colliders)
            detail::StateOf(c)->poseVersion = c->transform()->poseVersion();
    }
}

void PhysicsWorld::Impl::Interpolate(float alpha) {
    bool any = false;
    for (Rigidbody* rb : bodies) any |= rb->interpolation_ != RigidbodyInterpolation::None;
    if (!any) return;
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    // Transforms game code moved since the last step are left for the next step to push.
    for (Rigidbody* rb : bodies)
        detail::StateOf(rb)->movedByGame =
            rb->transform()->poseVersion() != detail::StateOf(rb)->poseVersion;
    for (Rigidbody* rb : bodies) {
        BodyState& st = *detail::StateOf(rb);
        if (rb->isKinematic_ || st.movedByGame) continue;
        Transform* t = rb->transform();
        const btTransform current = st.body->getWorldTransform() * st.comFrame.inverse();
        if (rb->interpolation_ == RigidbodyInterpolation::None || !st.body->isActive()) {
            // Only a parent's write below can have moved it: put it back.
            if (t->poseVersion() != st.poseVersion) WriteTransform(t, current);
        } else if (rb->interpolation_ == RigidbodyInterpolation::Interpolate) {
            btTransform shown;
            shown.setOrigin(st.previousPose.getOrigin().lerp(current.getOrigin(), alpha));
            shown.setRotation(st.previousPose.getRotation().slerp(current.getRotation(), alpha));
            WriteTransform(t, shown);
        } else {
            btTransform predicted;
            btTransformUtil::integrateTransform(
                st.body->getWorldTransform(), st.body->getLinearVelocity(),
                st.body->getAngularVelocity(), alpha * lastStep, predicted);
            WriteTransform(t, predicted * st.comFrame.inverse());
        }
    }
    for (Rigidbody* rb : bodies) {
        BodyState& st = *detail::StateOf(rb);
        if (rb->isKinematic_ || st.movedByGame) continue;
        st.poseVersion = rb->transform()->poseVersion();
        for (Collider* c : st.colliders)
            detail::StateOf(c)->poseVersion = c->transform()->poseVersion();
    }
}

}  // namespace engine
