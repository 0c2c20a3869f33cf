// A body's centre of mass and inertia, from its colliders' volumes unless set by hand.
#include <algorithm>

#include "PhysicsWorldImpl.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::BodyState;
using detail::FromBt;
using detail::ToBt;

// Works out centre and inertia from the colliders, lets values set by hand override them, then
// moves the Bullet body onto the new centre of mass. The automatic values are stored even when
// overridden.
void PhysicsWorld::Impl::ApplyMassProperties(Rigidbody* rb) {
    BodyState& st = *detail::StateOf(rb);
    btRigidBody* body = st.body.get();
    const int n = static_cast<int>(st.colliders.size());

    // Mass shared among the colliders by volume (evenly when they have none).
    float totalVolume = 0.0f;
    // With mass 10 and volumes 3 and 1 the colliders get 7.5 and 2.5. Without colliders massOf is
    // never called, so its division by n can't meet a zero.
    for (Collider* c : st.colliders) totalVolume += detail::StateOf(c)->build.volume;
    auto massOf = [&](Collider* c) {
        return totalVolume > 0.0f ? rb->mass_ * detail::StateOf(c)->build.volume / totalVolume
                                  : rb->mass_ / static_cast<float>(n);
    };
    btVector3 com(0, 0, 0);
    // Weighted mean of the collider origins: 7.5 at x = 0 and 2.5 at x = 4 give 10 / 10 = 1.
    for (Collider* c : st.colliders) com += detail::StateOf(c)->localInBody.getOrigin() * massOf(c);
    if (n > 0 && rb->mass_ > 0.0f) com /= rb->mass_;

    btMatrix3x3 tensor(0, 0, 0, 0, 0, 0, 0, 0, 0);
    for (Collider* c : st.colliders) {
        const float m = massOf(c);
        btVector3 local(0, 0, 0);
        detail::StateOf(c)->build.shape->calculateLocalInertia(m, local);
        const btMatrix3x3& r = detail::StateOf(c)->localInBody.getBasis();
        btMatrix3x3 diag(local.x(), 0, 0, 0, local.y(), 0, 0, 0, local.z());
        // Turns the shape's own diagonal inertia into the body's axes.
        tensor += r * diag * r.transpose();
        const btVector3 d = detail::StateOf(c)->localInBody.getOrigin() - com;
        const float d2 = d.length2();
        // Parallel axis theorem: the collider's offset from the common centre adds inertia. Mass 2
        // at (3, 0, 0) adds nothing about X and 18 about Y and Z.
        tensor += btMatrix3x3(d2 - d.x() * d.x(), -d.x() * d.y(), -d.x() * d.z(), -d.y() * d.x(),
                              d2 - d.y() * d.y(), -d.y() * d.z(), -d.z() * d.x(), -d.z() * d.y(),
                              d2 - d.z() * d.z()) *
                  m;
    }
    btMatrix3x3 rotation = btMatrix3x3::getIdentity();
    if (n > 0) {
        // Bullet bodies take only a diagonal inertia, so the tensor is turned to its principal
        // axes and that rotation becomes part of the body frame.
        tensor.diagonalize(rotation, 1e-6f, 32);
        st.autoInertia = Vector3(tensor[0][0], tensor[1][1], tensor[2][2]);
        btQuaternion q;
        rotation.getRotation(q);
        st.autoInertiaRotation = FromBt(q);
    } else {
        st.autoInertia = Vector3::one();
        st.autoInertiaRotation = Quaternion::identity();
    }
    st.autoCenterOfMass = FromBt(com);

    const Vector3 center = rb->customCenterOfMass_ ? rb->centerOfMass_ : st.autoCenterOfMass;
    const Vector3 inertia = rb->customInertia_ ? rb->inertiaTensor_ : st.autoInertia;
    const Quaternion inertiaRotation =
        rb->customInertia_ ? rb->inertiaRotation_ : st.autoInertiaRotation;
    const btTransform newCom = ToBt(center, inertiaRotation);

    // Keep the pose and the motion of the material while the body frame moves.
    const btTransform pose = body->getWorldTransform() * st.comFrame.inverse();
    const btVector3 oldCenter = body->getWorldTransform().getOrigin();
    st.comFrame = newCom;
    body->setWorldTransform(pose * newCom);
    body->setInterpolationWorldTransform(pose * newCom);
    const btVector3 shift = body->getWorldTransform().getOrigin() - oldCenter;
    // The new centre is another point of the same spinning body, so its velocity differs. Spinning
    // at (0, 0, 2), a shift of (1, 0, 0) adds (0, 2, 0).
    body->setLinearVelocity(body->getLinearVelocity() + body->getAngularVelocity().cross(shift));

    const btTransform toCom = newCom.inverse();
    // Child i of the compound must belong to colliders[i]. The bounds are recalculated once, after
    // the loop.
    for (int i = 0; i < n; ++i)
        st.compound->updateChildTransform(i, toCom * detail::StateOf(st.colliders[i])->localInBody,
                                          false);
    st.compound->recalculateLocalAabb();

    if (rb->isKinematic_) {
        body->setMassProps(0, btVector3(0, 0, 0));
    } else {
        // Bullet reads zero mass as immovable and a zero inertia component as no rotation about
        // that axis, so a moving body gets at least this much.
        const float minimum = 1e-6f;
        body->setMassProps(std::max(rb->mass_, minimum),
                           btVector3(std::max(inertia.x, minimum), std::max(inertia.y, minimum),
                                     std::max(inertia.z, minimum)));
    }
    // setMassProps sets only the local inertia; the world-space tensor has to follow the new mass
    // and rotation.
    body->updateInertiaTensor();
    ApplyContinuousCollision(rb);
    if (st.inWorld) dynamics->updateSingleAabb(body);
    st.massDirty = false;
}

}  // namespace engine
