/*
 * Groups moving bodies into simulation islands for Bullet. Bodies are numbered first, then merged
 * through manifolds that hold at least one contact point and through enabled joints, and last the
 * merged result is written back to the objects.
 */
#include "DynamicsWorld.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>

namespace engine::detail {

namespace {

// Static, kinematic and no-response objects do not merge, so two bodies standing on the same
// ground stay in separate islands.
void Unite(btUnionFind& islands, const btCollisionObject* a, const btCollisionObject* b) {
    if (a && b && a->mergesSimulationIslands() && b->mergesSimulationIslands())
        islands.unite(a->getIslandTag(), b->getIslandTag());
}

}  // namespace

void DynamicsWorld::calculateSimulationIslands() {
    btSimulationIslandManager& manager = *getSimulationIslandManager();
    // Each body that moves gets an island of its own; still and kinematic objects join none.
    int index = 0;
    btCollisionObjectArray& objects = getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btCollisionObject* object = objects[i];
        // Tags run without gaps and index the union-find: for moving, static, moving the tags are
        // 0 and 1, and index ends at 2.
        if (!object->isStaticOrKinematicObject()) object->setIslandTag(index++);
        object->setCompanionId(-1);
        object->setHitFraction(1.0f);
    }
    manager.initUnionFind(index);
    btUnionFind& islands = manager.getUnionFind();
    btDispatcher& dispatcher = *getDispatcher();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() > 0) Unite(islands, m->getBody0(), m->getBody1());
    }
    for (int i = 0; i < m_predictiveManifolds.size(); ++i) {
        const btPersistentManifold* m = m_predictiveManifolds[i];
        if (m->getNumContacts() > 0) Unite(islands, m->getBody0(), m->getBody1());
    }
    for (int i = 0; i < m_constraints.size(); ++i) {
        const btTypedConstraint* joint = m_constraints[i];
        const btRigidBody& a = joint->getRigidBodyA();
        const btRigidBody& b = joint->getRigidBodyB();
        // A static or kinematic end has no element in the union-find, so its joint links nothing.
        if (joint->isEnabled() && !a.isStaticOrKinematicObject() && !b.isStaticOrKinematicObject())
            islands.unite(a.getIslandTag(), b.getIslandTag());
    }
    manager.storeIslandActivationState(this);
}

}  // namespace engine::detail
