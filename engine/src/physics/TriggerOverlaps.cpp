// A pair with a trigger only needs to know whether it overlaps. Boxes and spheres are tested
// here, without contact manifolds: a car's sensing box lying over the road's boxes would
// otherwise build and refresh a box-box manifold every step. Other shapes keep the full test.
#include <cmath>

#include "PhysicsWorldImpl.h"
#include "engine/physics/Collider.h"

namespace engine {

using detail::Host;

namespace {

bool IsBoxOrSphere(const btCollisionShape* shape) {
    const int type = shape->getShapeType();
    return type == BOX_SHAPE_PROXYTYPE || type == SPHERE_SHAPE_PROXYTYPE;
}

/// Separating axes of two boxes: their six face normals and the nine edge crossings, with the
/// box as the contact test sees it (its margin included).
bool BoxesOverlap(const btBoxShape& boxA, const btTransform& a, const btBoxShape& boxB,
                  const btTransform& b) {
    const btVector3 ea = boxA.getHalfExtentsWithMargin();
    const btVector3 eb = boxB.getHalfExtentsWithMargin();
    const btMatrix3x3 r = a.getBasis().transposeTimes(b.getBasis());  // b's axes in a's frame
    const btVector3 t = (b.getOrigin() - a.getOrigin()) * a.getBasis();
    // The small term keeps near-parallel edges, whose crossing is almost no axis, from
    // separating boxes that overlap.
    constexpr float kParallel = 1e-6f;
    float ar[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) ar[i][j] = std::abs(r[i][j]) + kParallel;
    for (int i = 0; i < 3; ++i)
        if (std::abs(t[i]) > ea[i] + eb[0] * ar[i][0] + eb[1] * ar[i][1] + eb[2] * ar[i][2])
            return false;
    for (int j = 0; j < 3; ++j) {
        const float d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::abs(d) > ea[0] * ar[0][j] + ea[1] * ar[1][j] + ea[2] * ar[2][j] + eb[j])
            return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float d = std::abs(t[i2] * r[i1][j] - t[i1] * r[i2][j]);
            if (d >
                ea[i1] * ar[i2][j] + ea[i2] * ar[i1][j] + eb[j1] * ar[i][j2] + eb[j2] * ar[i][j1])
                return false;
        }
    }
    return true;
}

/// The contact test's box for a sphere is the box without its margin, rounded by it.
bool SphereBoxOverlap(const btSphereShape& sphere, const btVector3& centre, const btBoxShape& box,
                      const btTransform& boxWorld) {
    const btVector3 local = boxWorld.invXform(centre);
    const btVector3& half = box.getHalfExtentsWithoutMargin();
    btVector3 closest = local;
    closest.setMax(-half);
    closest.setMin(half);
    const float reach = sphere.getRadius() + box.getMargin();
    return (local - closest).length2() <= reach * reach;
}

bool LeavesOverlap(const btCollisionShape* a, const btTransform& ta, const btCollisionShape* b,
                   const btTransform& tb) {
    const bool boxA = a->getShapeType() == BOX_SHAPE_PROXYTYPE;
    const bool boxB = b->getShapeType() == BOX_SHAPE_PROXYTYPE;
    if (boxA && boxB)
        return BoxesOverlap(*static_cast<const btBoxShape*>(a), ta,
                            *static_cast<const btBoxShape*>(b), tb);
    if (boxA)
        return SphereBoxOverlap(*static_cast<const btSphereShape*>(b), tb.getOrigin(),
                                *static_cast<const btBoxShape*>(a), ta);
    if (boxB)
        return SphereBoxOverlap(*static_cast<const btSphereShape*>(a), ta.getOrigin(),
                                *static_cast<const btBoxShape*>(b), tb);
    const float reach = static_cast<const btSphereShape*>(a)->getRadius() +
                        static_cast<const btSphereShape*>(b)->getRadius();
    return (ta.getOrigin() - tb.getOrigin()).length2() <= reach * reach;
}

bool IsTrigger(const Host* h) {
    return h->collider && h->collider->triggerObject;
}

}  // namespace

bool PhysicsWorld::Impl::TestTriggerPair(const btCollisionObject* o0, const btCollisionObject* o1) {
    const Host* h0 = HostOf(o0);
    const Host* h1 = HostOf(o1);
    if (!h0 || !h1 || (!IsTrigger(h0) && !IsTrigger(h1))) return false;
    // A trigger is an object of its own; the other side may be a body made of several colliders.
    const bool firstOwn = h0->collider != nullptr;
    const btCollisionObject* own = firstOwn ? o0 : o1;
    const btCollisionObject* other = firstOwn ? o1 : o0;
    const Host* otherHost = firstOwn ? h1 : h0;
    Collider* ownCollider = (firstOwn ? h0 : h1)->collider->owner;
    const btCollisionShape* ownShape = own->getCollisionShape();
    if (!IsBoxOrSphere(ownShape)) return false;
    const btTransform& ownWorld = own->getWorldTransform();

    if (otherHost->collider) {
        if (!IsBoxOrSphere(other->getCollisionShape())) return false;
        if (LeavesOverlap(ownShape, ownWorld, other->getCollisionShape(),
                          other->getWorldTransform()))
            triggerOverlaps.push_back({ownCollider, otherHost->collider->owner});
        return true;
    }
    const detail::BodyState* body = otherHost->body;
    const btCompoundShape* compound = body ? body->compound.get() : nullptr;
    if (!compound || other->getCollisionShape() != compound) return false;
    const int children = compound->getNumChildShapes();
    for (int i = 0; i < children; ++i)
        if (!IsBoxOrSphere(compound->getChildShape(i))) return false;
    btVector3 ownLo, ownHi;
    ownShape->getAabb(ownWorld, ownLo, ownHi);
    const btTransform& bodyWorld = other->getWorldTransform();
    for (int i = 0; i < children && i < static_cast<int>(body->colliders.size()); ++i) {
        Collider* child = body->colliders[static_cast<std::size_t>(i)];
        if (!ShouldCollide(ownCollider, child)) continue;
        const btCollisionShape* shape = compound->getChildShape(i);
        const btTransform world = bodyWorld * compound->getChildTransform(i);
        btVector3 lo, hi;
        shape->getAabb(world, lo, hi);
        if (!TestAabbAgainstAabb2(ownLo, ownHi, lo, hi)) continue;
        if (LeavesOverlap(ownShape, ownWorld, shape, world))
            triggerOverlaps.push_back({ownCollider, child});
    }
    return true;
}

}  // namespace engine
