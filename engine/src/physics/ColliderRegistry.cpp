// Which Bullet object each collider lives in: its own (static colliders and triggers) or a child
// of its body's compound. Changes are collected as they happen and applied before the next step
// or query.
#include <algorithm>

#include "PhysicsWorldImpl.h"
#include "RegistryHelpers.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TerrainCollider.h"
#include "engine/physics/WheelCollider.h"

namespace engine {

using detail::BodyState;
using detail::ColliderState;
using detail::DepthOf;
using detail::EraseValue;
using detail::ToBt;

void PhysicsWorld::Impl::AddCollider(Collider* c) {
    ColliderState& st = *c->state_;
    st.owner = c;
    st.world = this;
    st.host.collider = &st;
    st.registered = true;
    st.terrain = dynamic_cast<TerrainCollider*>(c) != nullptr;
    colliders.push_back(c);
    // Every registered collider may turn dirty in one frame (a batch of pooled cars switched
    // on), so the dirty list and the flush's batch, which trade buffers, keep room for all of
    // them rather than growing mid-game.
    for (std::vector<Collider*>* list : {&dirtyColliders, &flushScratch})
        if (list->capacity() < colliders.capacity()) list->reserve(colliders.capacity());
    MarkDirty(c);
    if (Rigidbody* rb = FindSimulatedBody(c)) ReserveParts(rb, *detail::StateOf(rb));
}

void PhysicsWorld::Impl::RemoveCollider(Collider* c) {
    ColliderState* st = detail::StateOf(c);
    if (!st || !st->registered) return;
    posesInSync = false;
    Detach(c);
    st->registered = false;
    if (st->dirty) {
        EraseValue(dirtyColliders, c);
        st->dirty = false;
    }
    EraseValue(colliders, c);
    if (!ignoredPairs.empty()) {
        for (Collider* other : colliders) ignoredPairs.erase(PairKey(c, other));
    }
    contacts.Remove(c);
}

void PhysicsWorld::Impl::MarkDirty(Collider* c) {
    ColliderState* st = detail::StateOf(c);
    posesInSync = false;
    if (!st || !st->registered || st->dirty) return;
    st->dirty = true;
    dirtyColliders.push_back(c);
}

void PhysicsWorld::Impl::MarkSubtreeDirty(Transform* root) {
    // Depth first, each object's colliders in order: the order of GetComponentsInChildren,
    // without its list.
    for (const auto& component : root->gameObject()->components())
        if (auto* c = dynamic_cast<Collider*>(component.get())) MarkDirty(c);
    for (Transform* child : root->children()) MarkSubtreeDirty(child);
}

void PhysicsWorld::Impl::Detach(Collider* c) {
    ColliderState& st = *detail::StateOf(c);
    Rigidbody* rb = st.body;
    if (auto* wheel = dynamic_cast<WheelCollider*>(c)) {
        if (rb) {
            EraseValue(detail::StateOf(rb)->wheels, wheel);
            ++wheelsVersion;
            detail::StateOf(rb)->body->activate(true);
        }
        wheel->grounded_ = false;
        wheel->compression_ = 0.0f;
        wheel->hit_ = WheelHit{};
        st.body = nullptr;
        return;
    }
    if (st.object && !rb) {
        RemoveStaticObject(c);
        st.object.reset();
    } else if (st.object) {
        dynamics->removeCollisionObject(st.object.get());
        st.object.reset();
        EraseValue(carriedObjects, c);
        EraseValue(detail::StateOf(rb)->triggers, c);
    } else if (rb && st.childIndex >= 0) {
        BodyState& body = *detail::StateOf(rb);
        const int index = st.childIndex;
        // Bullet moves the last child into the freed slot; the list follows.
        body.compound->removeChildShapeByIndex(index);
        body.colliders[index] = body.colliders.back();
        detail::StateOf(body.colliders[index])->childIndex = index;
        body.colliders.pop_back();
        body.massDirty = true;
        massDirty = true;
    }
    st.body = nullptr;
    st.childIndex = -1;
    st.triggerObject = false;
    st.build = detail::ShapeBuild{};
}

btTransform PhysicsWorld::Impl::ColliderWorld(const Collider* c) const {
    const Transform* t = c->transform();
    const ColliderState& st = *detail::StateOf(c);
    const btTransform frame = st.terrain
                                  ? btTransform(btQuaternion::getIdentity(), ToBt(t->position()))
                                  : ToBt(t->position(), t->rotation());
    return frame * st.build.offset;
}

void PhysicsWorld::Impl::RebuildCollider(Collider* c) {
    Detach(c);
    ColliderState& st = *detail::StateOf(c);
    Rigidbody* rb = FindSimulatedBody(c);
    st.poseVersion = c->transform()->poseVersion();
    if (auto* wheel = dynamic_cast<WheelCollider*>(c)) {
        if (!rb) {
            if (!st.reportedNoBody)
                Debug::LogError("WheelCollider on " + c->gameObject()->name +
                                " has no Rigidbody among its parents; it does nothing");
            st.reportedNoBody = true;
            return;
        }
        st.body = rb;
        // Sub-steps belong to the vehicle: a wheel joining it takes those of its wheels.
        auto& wheels = detail::StateOf(rb)->wheels;
        if (!wheels.empty()) wheel->substeps_ = wheels.front()->substeps_;
        wheels.push_back(wheel);
        ++wheelsVersion;
        detail::StateOf(rb)->body->activate(true);
        return;
    }
    if (!c->HasShape()) return;

    st.scale = c->transform()->lossyScale();
    detail::ShapeBuild build;
    build.forDynamicBody = rb && !rb->isKinematic_ && !c->isTrigger();
    c->BuildShape(build, st.scale);
    if (!build.shape) return;
    build.shape->setUserPointer(c);
    st.build = std::move(build);
    if (auto* terrain = dynamic_cast<TerrainCollider*>(c)) st.dataVersion = terrain->builtVersion();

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
        st.triggerObject = c->isTrigger();
        st.body = rb;
        if (!rb) {
            AddStaticObject(c);
            return;
        }
        dynamics->addCollisionObject(obj, btBroadphaseProxy::DefaultFilter,
                                     btBroadphaseProxy::AllFilter);
        // A trigger carried by a body is tested every step.
        obj->forceActivationState(DISABLE_DEACTIVATION);
        carriedObjects.push_back(c);
        detail::StateOf(rb)->triggers.push_back(c);
        return;
    }

    BodyState& body = *detail::StateOf(rb);
    st.body = rb;
    st.localInBody = BodyPoseWorld(rb).inverse() * ColliderWorld(c);
    st.childIndex = body.compound->getNumChildShapes();
    body.compound->addChildShape(body.comFrame.inverse() * st.localInBody, st.build.shape.get());
    body.colliders.push_back(c);
    body.massDirty = true;
    massDirty = true;
}

void PhysicsWorld::Impl::Flush() {
    // The batch and the list trade buffers, so neither is allocated again once warm.
    std::vector<Collider*> batch = std::move(flushScratch);
    while (!dirtyColliders.empty()) {
        batch.clear();
        batch.swap(dirtyColliders);
        for (Collider* c : batch) {
            ColliderState* st = detail::StateOf(c);
            if (!st || !st->registered || !st->dirty) continue;
            st->dirty = false;
            RebuildCollider(c);
        }
    }
    batch.clear();
    flushScratch = std::move(batch);
    if (massDirty) {
        massDirty = false;
        for (Rigidbody* rb : bodies)
            if (detail::StateOf(rb)->massDirty) ApplyMassProperties(rb);
    }
    if (bodiesUnsorted) {
        bodiesUnsorted = false;
        for (Rigidbody* rb : bodies) detail::StateOf(rb)->depth = DepthOf(rb->transform());
        // Stable, in place: bodies that joined since are near the end of a list sorted
        // already, so the walk is short and, unlike a merge sort, needs no buffer.
        for (std::size_t i = 1; i < bodies.size(); ++i) {
            Rigidbody* rb = bodies[i];
            const int depth = detail::StateOf(rb)->depth;
            std::size_t j = i;
            for (; j > 0 && detail::StateOf(bodies[j - 1])->depth > depth; --j)
                bodies[j] = bodies[j - 1];
            bodies[j] = rb;
        }
    }
}

}  // namespace engine
