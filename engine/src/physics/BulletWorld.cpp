// The Bullet world of a PhysicsWorld: how it is put together and taken apart.
#include "DynamicsWorld.h"
#include "JointState.h"
#include "PhysicsWorldImpl.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<detail::RayBroadphase>();
    // Moving boxes are stretched ahead along their motion by half their size, so a body that
    // keeps going leaves its tree entry (and is paired again) every few steps, not every step.
    broadphase->m_prediction = 1.0f;
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<detail::DynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                       solver.get(), configuration.get());
    filter = MakeOverlapFilter(*this);
    dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
    dispatcher->setNearCallback(PhysicsNearCallback());
    // Static colliders do not move by themselves; the ones that are moved get their box
    // refreshed when their transform is pushed.
    dynamics->setForceUpdateAllAabbs(false);
    dynamics->setGravity(btVector3(0, 0, 0));
    for (auto& row : layerMatrix) row = ~0u;
    // The shared default material is made now rather than in the first step that meets it.
    PhysicMaterial::CombineFriction(nullptr, nullptr);
}

PhysicsWorld::Impl::~Impl() {
    contacts.Clear();
    // Components normally leave before the system goes; whatever is left is taken out of
    // Bullet before its world is destroyed.
    while (!joints.empty()) RemoveJoint(joints.back());
    while (!colliders.empty()) {
        Collider* c = colliders.back();
        Detach(c);
        detail::StateOf(c)->registered = false;
        colliders.pop_back();
    }
    while (!bodies.empty()) RemoveBody(bodies.back());
}

}  // namespace engine
