// Continuous collision of fast bodies. A body that travels further in a step than its smallest
// extent may pass a thin collider or land deep inside what it hits. After Bullet integrates,
// such a body sweeps a sphere of that extent from its old centre of mass to the new one and is
// put back where the sphere first touches something it collides with; the next step's contact
// then stops it. Bullet's own sweep does not serve: it skips bodies made of compound shapes.
#include <algorithm>

#include "PhysicsWorldImpl.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::BodyState;

namespace {

/// The nearest hit of a body's sphere on something that pushes back, approached head-on.
struct SweepCallback : btCollisionWorld::ClosestConvexResultCallback {
    SweepCallback(const PhysicsWorld::Impl& w, const BodyState& b, const btVector3& from,
                  const btVector3& to, float allowed)
        : ClosestConvexResultCallback(from, to), world(w), body(b), allowedPenetration(allowed) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (other == body.body.get() || !other->hasContactResponse()) return false;
        return world.ObjectsMayCollide(body.body.get(), other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result,
                             bool normalInWorldSpace) override {
        const btCollisionObject* other = result.m_hitCollisionObject;
        if (!other->hasContactResponse()) return m_closestHitFraction;
        const btVector3 normal =
            normalInWorldSpace ? result.m_hitNormalLocal
                               : other->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Moving away from the surface, or only grazing it: no reason to stop.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= -allowedPenetration)
            return m_closestHitFraction;
        if (!AnyColliderMeets(other, result.m_localShapeInfo)) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }

    // Layers, exclusions and ignored pairs of the body's own colliders against the one hit.
    bool AnyColliderMeets(const btCollisionObject* other,
                          const btCollisionWorld::LocalShapeInfo* info) const {
        const int child = info && info->m_shapePart == -1 ? info->m_triangleIndex : -1;
        const Collider* hit = PhysicsWorld::Impl::ColliderOf(other, child);
        if (!hit) return true;
        for (const Collider* own : body.colliders)
            if (world.ShouldCollide(own, hit)) return true;
        return false;
    }

    const PhysicsWorld::Impl& world;
    const BodyState& body;
    float allowedPenetration;  ///< m
};

}  // namespace

void PhysicsWorld::Impl::ApplyContinuousCollision(Rigidbody* rb) {
    BodyState& st = *detail::StateOf(rb);
    float radius = 0.0f;
    if (!st.colliders.empty()) {
        // The compound is built about the centre of mass: the nearest face of its box.
        btVector3 lo, hi;
        st.compound->getAabb(btTransform::getIdentity(), lo, hi);
        radius = std::min({-lo.x(), -lo.y(), -lo.z(), hi.x(), hi.y(), hi.z()});
        if (!(radius > 0.0f)) radius = 0.5f * (hi - lo)[(hi - lo).minAxis()];
    }
    st.sweepRadius = std::max(radius, 0.0f);
}

void PhysicsWorld::Impl::SweepIfFast(Rigidbody* rb, float dt) {
    BodyState& st = *detail::StateOf(rb);
    btRigidBody& body = *st.body;
    if (st.sweepRadius <= 0.0f || !rb->detectCollisions()) return;
    // Bullet moved the centre by the new velocity over the step.
    const float reach = st.sweepRadius / dt;
    if (body.getLinearVelocity().length2() <= reach * reach) return;
    const float allowed = dynamics->getDispatchInfo().m_allowedCcdPenetration;
    const btTransform before = st.previousPose * st.comFrame;
    const btTransform after = body.getWorldTransform();
    btSphereShape sphere(st.sweepRadius);
    const btTransform from(btQuaternion::getIdentity(), before.getOrigin());
    const btTransform to(btQuaternion::getIdentity(), after.getOrigin());
    SweepCallback hit(*this, st, from.getOrigin(), to.getOrigin(), allowed);
    dynamics->convexSweepTest(&sphere, from, to, hit, allowed);
    if (!hit.hasHit()) return;
    const float f = hit.m_closestHitFraction;
    btTransform stopped;
    stopped.setOrigin(before.getOrigin().lerp(after.getOrigin(), f));
    stopped.setRotation(before.getRotation().slerp(after.getRotation(), f));
    body.setWorldTransform(stopped);
    body.setInterpolationWorldTransform(stopped);
    dynamics->updateSingleAabb(&body);
}

}  // namespace engine
