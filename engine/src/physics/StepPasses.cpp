// Passes of a fixed step around Bullet's integration: damping before; the sweep of fast bodies,
// the angular velocity limit and the gathering of touching pairs after.
#include <algorithm>
#include <cmath>

#include "PhysicsWorldImpl.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// Refills the contact set from two sources: the overlaps already found for triggers, which carry
// no point, normal or impulse, and then each point of Bullet's manifolds.
void PhysicsWorld::Impl::CollectContacts() {
    contacts.Begin();
    for (const TriggerOverlap& o : triggerOverlaps)
        contacts.AddContact(o.a, o.b, true, Vector3::zero(), Vector3::zero(), 0.0f,
                            Vector3::zero());
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        // Bullet keeps a manifold while the bounding boxes overlap, even when the shapes have no
        // contact point.
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1) continue;
            const bool trigger =
                detail::StateOf(c0)->triggerObject || detail::StateOf(c1)->triggerObject;
            const float distance = pt.getDistance();
            // A positive distance is a gap. Triggers need real overlap or exact touch, while solid
            // pairs still count up to kTouchDistance apart.
            if (trigger ? distance > 0.0f : distance > kTouchDistance) continue;
            // Adds the solver's normal impulse and both friction impulses, each along its own
            // direction.
            const btVector3 impulse = pt.m_normalWorldOnB * pt.m_appliedImpulse +
                                      pt.m_lateralFrictionDir1 * pt.m_appliedImpulseLateral1 +
                                      pt.m_lateralFrictionDir2 * pt.m_appliedImpulseLateral2;
            const btVector3 point = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            contacts.AddContact(c0, c1, trigger, detail::FromBt(point),
                                detail::FromBt(pt.m_normalWorldOnB), distance,
                                detail::FromBt(impulse));
        }
    }
}

void PhysicsWorld::Impl::FinishIntegration(float dt) {
    for (Rigidbody* rb : bodies) {
        btRigidBody& body = *detail::StateOf(rb)->body;
        if (rb->isKinematic() || !body.isActive()) continue;
        SweepIfFast(rb, dt);
        const float limit = rb->maxAngularVelocity();
        const btVector3 w = body.getAngularVelocity();
        const float sq = w.length2();
        // Scales the spin down without turning its axis: a limit of 7 at speed 14 halves it.
        // Comparing squares leaves the square root to bodies above the limit.
        if (sq > limit * limit && sq > 0.0f) body.setAngularVelocity(w * (limit / std::sqrt(sq)));
    }
}

void PhysicsWorld::Impl::ApplyDamping(Rigidbody* rb, float dt) {
    detail::BodyState& st = *detail::StateOf(rb);
    // The powers below are worked out again only when the step length changes. AddBody and
    // ApplyBodyFlags set dampingDt to -1, which matches no real step and forces it.
    if (st.dampingDt == dt) return;
    st.dampingDt = dt;
    // Bullet scales velocity by (1 - d)^dt; we want 1 / (1 + drag·dt) per step.
    auto convert = [dt](float drag) {
        // Written as a negation so that NaN also ends as no damping.
        if (!(drag > 0.0f)) return 0.0f;
        // Drag 1 at dt 0.02 should keep 1 / 1.02 = 0.9804 per step. Raised to the power 50 that is
        // 0.3715, so d is 0.6285, and Bullet's 0.3715^0.02 gives 0.9804 again.
        const float keep = std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
        return std::clamp(1.0f - keep, 0.0f, 1.0f);
    };
    st.body->setDamping(convert(rb->drag()), convert(rb->angularDrag()));
}

}  // namespace engine
