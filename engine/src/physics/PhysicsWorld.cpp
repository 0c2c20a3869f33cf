#include "engine/physics/PhysicsWorld.h"

#include "PhysicsImpl.h"
#include "engine/core/Debug.h"
#include "engine/core/SystemCache.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::Impl::Impl(PhysicsWorld& o) : owner(o) {
    configuration = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(configuration.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                         solver.get(), configuration.get());
    filter = MakeOverlapFilter(*this);
    dynamics->getPairCache()->setOverlapFilterCallback(filter.get());
    dispatcher->setNearCallback(PhysicsNearCallback());
    // Static colliders do not move by themselves; the ones that are moved get their box
    // refreshed when their transform is pushed.
    dynamics->setForceUpdateAllAabbs(false);
    dynamics->setGravity(btVector3(0, 0, 0));
    for (auto& row : layerMatrix) row = ~0u;
}

PhysicsWorld::Impl::~Impl() {
    contacts.Clear();
    // Components normally leave before the system goes; whatever is left is taken out of
    // Bullet before its world is destroyed.
    while (!joints.empty()) RemoveJoint(joints.back());
    while (!colliders.empty()) {
        Collider* c = colliders.back();
        Detach(c);
        c->state()->registered = false;
        colliders.pop_back();
    }
    while (!bodies.empty()) RemoveBody(bodies.back());
}

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    SystemCache<PhysicsWorld>::Forget(*this);
}

PhysicsWorld* PhysicsWorld::Current() {
    return SystemCache<PhysicsWorld>::Get();
}

float PhysicsWorld::fixedTime() const {
    return impl_->lastStep;
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    if (!detail::IsFinite(gravity)) {
        Debug::LogError("Physics gravity must be finite; the value is ignored");
        return;
    }
    gravity_ = gravity;
    for (Rigidbody* rb : impl_->bodies) impl_->ApplyBodyFlags(rb);
}

void PhysicsWorld::SetDefaultMaxAngularVelocity(float radiansPerSecond) {
    if (!(radiansPerSecond >= 0.0f)) {
        Debug::LogError("defaultMaxAngularVelocity must be zero or positive; ignored");
        return;
    }
    defaultMaxAngularVelocity_ = radiansPerSecond;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 ||
        layer2 >= LayerMask::kLayerCount) {
        Debug::LogError("IgnoreLayerCollision: layer numbers must be between 0 and 31");
        return;
    }
    const std::uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        impl_->layerMatrix[layer1] &= ~bit2;
        impl_->layerMatrix[layer2] &= ~bit1;
    } else {
        impl_->layerMatrix[layer1] |= bit2;
        impl_->layerMatrix[layer2] |= bit1;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 ||
        layer2 >= LayerMask::kLayerCount)
        return false;
    return ((impl_->layerMatrix[layer1] >> layer2) & 1u) == 0;
}

std::uint32_t PhysicsWorld::LayerCollisionMask(int layer) const {
    if (layer < 0 || layer >= LayerMask::kLayerCount) return 0;
    return impl_->layerMatrix[layer];
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!IsAlive(a) || !IsAlive(b)) {
        Debug::LogError("IgnoreCollision needs two live colliders");
        return;
    }
    const std::uint64_t key = Impl::PairKey(a, b);
    if (ignore) {
        impl_->ignoredPairs.insert(key);
    } else {
        impl_->ignoredPairs.erase(key);
    }
}

bool PhysicsWorld::GetIgnoreCollision(const Collider* a, const Collider* b) const {
    if (!IsAlive(a) || !IsAlive(b)) return false;
    return impl_->ignoredPairs.count(Impl::PairKey(a, b)) != 0;
}

void PhysicsWorld::SyncTransforms() {
    impl_->Flush();
    impl_->SyncTransforms();
}

void PhysicsWorld::FixedStep(float dt) {
    if (!(dt > 0.0f)) return;
    Impl& w = *impl_;
    w.lastStep = dt;
    w.Flush();
    w.SyncTransforms();
    // Joints are built after the transforms are pushed, from the poses the bodies have now.
    w.UpdateJoints();
    for (Rigidbody* rb : w.bodies) {
        detail::BodyState& st = *rb->state();
        w.ApplyDamping(rb, dt);
        st.preStepVelocity = detail::FromBt(st.body->getLinearVelocity());
        st.previousPose = st.body->getWorldTransform() * st.comFrame.inverse();
    }
    w.StepWheels(dt);
    w.dynamics->stepSimulation(dt, 0, dt);
    w.ClampAngularVelocities();
    w.WriteBackPoses();
    w.CheckJointBreaks();
    w.CollectContacts();
    w.contacts.Deliver();
}

void PhysicsWorld::Input() {
    const double step = world_.clock().fixedDeltaTime;
    if (step <= 0.0) return;
    impl_->Interpolate(static_cast<float>(world_.clock().fixedAccumulator / step));
}

void PhysicsWorld::Impl::CollectContacts() {
    contacts.Begin();
    const int manifolds = dispatcher->getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        btPersistentManifold* m = dispatcher->getManifoldByIndexInternal(i);
        const int n = m->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < n; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            Collider* c0 = ColliderOf(o0, pt.m_index0);
            Collider* c1 = ColliderOf(o1, pt.m_index1);
            if (!c0 || !c1) continue;
            const bool trigger = c0->state()->triggerObject || c1->state()->triggerObject;
            const float distance = pt.getDistance();
            if (trigger ? distance > 0.0f : distance > kTouchDistance) continue;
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

void PhysicsWorld::Impl::ClampAngularVelocities() {
    for (Rigidbody* rb : bodies) {
        btRigidBody* body = rb->state()->body.get();
        if (rb->isKinematic() || !body->isActive()) continue;
        const float limit = rb->maxAngularVelocity();
        const btVector3 w = body->getAngularVelocity();
        const float sq = w.length2();
        if (sq > limit * limit && sq > 0.0f) body->setAngularVelocity(w * (limit / std::sqrt(sq)));
    }
}

void PhysicsWorld::Impl::ApplyDamping(Rigidbody* rb, float dt) {
    detail::BodyState& st = *rb->state();
    if (st.dampingDt == dt) return;
    st.dampingDt = dt;
    // Bullet scales velocity by (1 - d)^dt; we want 1 / (1 + drag·dt) per step.
    auto convert = [dt](float drag) {
        if (!(drag > 0.0f)) return 0.0f;
        const float keep = std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt);
        return std::clamp(1.0f - keep, 0.0f, 1.0f);
    };
    st.body->setDamping(convert(rb->drag()), convert(rb->angularDrag()));
}

}  // namespace engine
