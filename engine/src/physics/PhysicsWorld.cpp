/*
 * Outer face of the physics world: setters log and drop bad input and otherwise store the value
 * here or in the Impl, while FixedStep runs one simulation step in a fixed order. That step
 * flushes pending structure changes, pushes moved transforms into Bullet, simulates, writes the
 * poses back and delivers the contacts last. Input runs between steps and blends the shown poses
 * by how far the clock has come towards the next step.
 */
#include "engine/physics/PhysicsWorld.h"

#include "PhysicsWorldImpl.h"
#include "engine/core/Debug.h"
#include "engine/core/SystemCache.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

PhysicsWorld::PhysicsWorld(World& world) : world_(world), impl_(std::make_unique<Impl>(*this)) {}

PhysicsWorld::~PhysicsWorld() {
    SystemCache<PhysicsWorld>::Forget(*this);
}

PhysicsWorld* PhysicsWorld::Current() {
    return SystemCache<PhysicsWorld>::Get();
}

// The length in seconds of the latest step, not a running clock: 0.02 until the first FixedStep
// with a positive dt.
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
    // Negated so that NaN fails too; infinity passes.
    if (!(radiansPerSecond >= 0.0f)) {
        Debug::LogError("defaultMaxAngularVelocity must be zero or positive; ignored");
        return;
    }
    defaultMaxAngularVelocity_ = radiansPerSecond;
}

void PhysicsWorld::SetStepThreads(int threads) {
    if (threads < 1) {
        Debug::LogError("stepThreads must be at least 1; ignored");
        return;
    }
    impl_->dynamics->threads = threads;
}

int PhysicsWorld::stepThreads() const {
    return impl_->dynamics->threads;
}

void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= LayerMask::kLayerCount || layer2 < 0 ||
        layer2 >= LayerMask::kLayerCount) {
        Debug::LogError("IgnoreLayerCollision: layer numbers must be between 0 and 31");
        return;
    }
    // The matrix stays symmetric, a set bit meaning that the layers collide: ignoring layers 3 and
    // 5 clears bit 5 of row 3 and bit 3 of row 5.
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
        detail::BodyState& st = *detail::StateOf(rb);
        w.ApplyDamping(rb, dt);
        st.preStepVelocity = detail::FromBt(st.body->getLinearVelocity());
        // Bullet's transform sits at the centre of mass; taking comFrame off gives the pose
        // Interpolate later blends from. It must be read before the step moves the body.
        st.previousPose = st.body->getWorldTransform() * st.comFrame.inverse();
    }
    w.StepWheels(dt);
    w.triggerOverlaps.clear();
    // With zero substeps allowed, Bullet advances once by exactly dt and keeps no remainder of its
    // own.
    w.dynamics->stepSimulation(dt, 0, dt);
    w.FinishIntegration(dt);
    w.WriteBackPoses();
    w.CheckJointBreaks();
    w.CollectContacts();
    w.contacts.Deliver();
}

void PhysicsWorld::Input() {
    const double step = world_.clock().fixedDeltaTime;
    if (step <= 0.0) return;
    // With 0.005 s accumulated of a 0.02 s step, alpha is 0.25.
    impl_->Interpolate(static_cast<float>(world_.clock().fixedAccumulator / step));
}

}  // namespace engine
