// The passes of Bullet's step that treat each moving body on its own, shared among threads.
#include "DynamicsWorld.h"
#include "engine/core/Tasks.h"

namespace engine::detail {

template <class Pass>
void DynamicsWorld::ForEachMovingBody(const Pass& pass) {
    btRigidBody** bodies = m_nonStaticRigidBodies.size() > 0 ? &m_nonStaticRigidBodies[0] : nullptr;
    const int count = m_nonStaticRigidBodies.size();
    Tasks::ParallelFor(count, threads, [bodies, &pass](int i) { pass(*bodies[i]); });
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    // Velocities are integrated by the solver; here only damping and where the body heads.
    ForEachMovingBody([timeStep](btRigidBody& body) {
        if (body.isStaticOrKinematicObject()) return;
        body.applyDamping(timeStep);
        body.predictIntegratedTransform(timeStep, body.getInterpolationWorldTransform());
    });
}

void DynamicsWorld::createPredictiveContacts(btScalar) {
    // Bullet makes swept contacts only for bodies given a motion threshold, and none is: fast
    // bodies are swept by the world's own pass after the step. The look for them is skipped.
    releasePredictiveContacts();
}

void DynamicsWorld::integrateTransforms(btScalar timeStep) {
    ForEachMovingBody([timeStep](btRigidBody& body) {
        body.setHitFraction(1.0f);
        if (!body.isActive() || body.isStaticOrKinematicObject()) return;
        btTransform pose;
        body.predictIntegratedTransform(timeStep, pose);
        body.proceedToTransform(pose);
    });
}

}  // namespace engine::detail
