// Which pairs of colliders touch: decided per object pair in the broadphase and again every
// step (so layer, exclusion and ignore changes apply at once), and per child shape pair for
// bodies made of several colliders.
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "PhysicsWorldImpl.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::BodyState;
using detail::ColliderState;
using detail::Host;

std::uint64_t PhysicsWorld::Impl::PairKey(const Collider* a, const Collider* b) {
    auto ia = static_cast<std::uint32_t>(a->GetInstanceID());
    auto ib = static_cast<std::uint32_t>(b->GetInstanceID());
    if (ia > ib) std::swap(ia, ib);
    return (static_cast<std::uint64_t>(ia) << 32) | ib;
}

const Host* PhysicsWorld::Impl::HostOf(const btCollisionObject* obj) {
    return static_cast<const Host*>(obj->getUserPointer());
}

Rigidbody* PhysicsWorld::Impl::BodyOfObject(const btCollisionObject* obj) {
    const Host* h = HostOf(obj);
    if (!h) return nullptr;
    if (h->body) return h->body->owner;
    return h->collider ? h->collider->body : nullptr;
}

Collider* PhysicsWorld::Impl::ColliderOf(const btCollisionObject* obj, int childIndex) {
    const Host* h = HostOf(obj);
    if (!h) return nullptr;
    if (h->collider) return h->collider->owner;
    if (!h->body) return nullptr;
    const auto& list = h->body->colliders;
    if (childIndex >= 0 && childIndex < static_cast<int>(list.size())) return list[childIndex];
    return list.size() == 1 ? list.front() : nullptr;
}

bool PhysicsWorld::Impl::ShouldCollide(const Collider* a, const Collider* b) const {
    const int la = a->gameObject()->layer();
    const int lb = b->gameObject()->layer();
    if (((layerMatrix[la] >> lb) & 1u) == 0) return false;
    if (a->excludeLayers().Contains(lb) || b->excludeLayers().Contains(la)) return false;
    if (!ignoredPairs.empty() && ignoredPairs.count(PairKey(a, b))) return false;
    return true;
}

bool PhysicsWorld::Impl::ObjectsMayCollide(const btCollisionObject* oa,
                                           const btCollisionObject* ob) const {
    const Host* ha = HostOf(oa);
    const Host* hb = HostOf(ob);
    if (!ha || !hb) return false;
    Rigidbody* ra = ha->body ? ha->body->owner : ha->collider->body;
    Rigidbody* rb = hb->body ? hb->body->owner : hb->collider->body;
    if (!ra && !rb) return false;  // static against static, triggers included
    if (ra == rb) return false;    // a body never touches its own colliders or triggers
    if ((ra && !ra->detectCollisions()) || (rb && !rb->detectCollisions())) return false;
    const bool triggerA = ha->collider && ha->collider->triggerObject;
    const bool triggerB = hb->collider && hb->collider->triggerObject;
    if (!triggerA && !triggerB) {
        const bool dynamicA = ra && !ra->isKinematic();
        const bool dynamicB = rb && !rb->isKinematic();
        if (!dynamicA && !dynamicB) return false;
    }
    if (ha->collider && hb->collider)
        return ShouldCollide(ha->collider->owner, hb->collider->owner);
    return true;
}

namespace {

const Collider* ShapeCollider(const btCollisionShape* shape) {
    return shape ? static_cast<const Collider*>(shape->getUserPointer()) : nullptr;
}

PhysicsWorld::Impl* WorldOf(const btCollisionObject* obj) {
    const Host* h = PhysicsWorld::Impl::HostOf(obj);
    if (!h) return nullptr;
    return h->body ? h->body->world : h->collider ? h->collider->world : nullptr;
}

// Children of compound bodies, tested pair by pair.
bool ChildShapesMayCollide(const btCollisionShape* s0, const btCollisionShape* s1) {
    const Collider* a = ShapeCollider(s0);
    const Collider* b = ShapeCollider(s1);
    if (!a || !b || !detail::StateOf(a) || !detail::StateOf(a)->world) return true;
    return detail::StateOf(a)->world->ShouldCollide(a, b);
}

struct OverlapFilter : btOverlapFilterCallback {
    explicit OverlapFilter(const PhysicsWorld::Impl& w) : world(w) {}
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        return world.ObjectsMayCollide(static_cast<btCollisionObject*>(p0->m_clientObject),
                                       static_cast<btCollisionObject*>(p1->m_clientObject));
    }
    const PhysicsWorld::Impl& world;
};

void DropAlgorithm(btBroadphasePair& pair, btCollisionDispatcher& dispatcher) {
    if (!pair.m_algorithm) return;
    pair.m_algorithm->~btCollisionAlgorithm();
    dispatcher.freeCollisionAlgorithm(pair.m_algorithm);
    pair.m_algorithm = nullptr;
}

// Re-tests every overlapping pair each step; a pair that may no longer touch loses its
// contacts at once, and a trigger pair of boxes and spheres is only tested for overlap.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                  const btDispatcherInfo& info) {
    // The tree pairs boxes stretched ahead along their motion. Unless the boxes themselves
    // overlap (each grown by the contact distance) no point can touch, and any point the pair
    // held is farther apart than a contact lasts: moving cars over a wide ground cost nothing.
    const btBroadphaseProxy& p0 = *pair.m_pProxy0;
    const btBroadphaseProxy& p1 = *pair.m_pProxy1;
    if (!TestAabbAgainstAabb2(p0.m_aabbMin, p0.m_aabbMax, p1.m_aabbMin, p1.m_aabbMax)) {
        DropAlgorithm(pair, dispatcher);
        return;
    }
    auto* o0 = static_cast<btCollisionObject*>(p0.m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(p1.m_clientObject);
    PhysicsWorld::Impl* world = WorldOf(o0);
    if (world && (!world->ObjectsMayCollide(o0, o1) || world->TestTriggerPair(o0, o1))) {
        DropAlgorithm(pair, dispatcher);
        return;
    }
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

const Collider* LeafCollider(const btCollisionObjectWrapper* w) {
    for (; w; w = w->m_parent)
        if (const Collider* c = ShapeCollider(w->getCollisionShape())) return c;
    return nullptr;
}

// Friction and bounce per collider pair, from their shared materials.
bool ContactAdded(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                  const btCollisionObjectWrapper* w1, int, int) {
    const Collider* a = LeafCollider(w0);
    const Collider* b = LeafCollider(w1);
    const PhysicMaterial* ma = a ? a->sharedMaterial().get() : nullptr;
    const PhysicMaterial* mb = b ? b->sharedMaterial().get() : nullptr;
    cp.m_combinedFriction = PhysicMaterial::CombineFriction(ma, mb);
    cp.m_combinedRestitution = PhysicMaterial::CombineBounciness(ma, mb);
    return true;
}

}  // namespace

std::unique_ptr<btOverlapFilterCallback> MakeOverlapFilter(const PhysicsWorld::Impl& world) {
    gCompoundChildShapePairCallback = &ChildShapesMayCollide;
    gCompoundCompoundChildShapePairCallback = &ChildShapesMayCollide;
    gContactAddedCallback = &ContactAdded;
    return std::make_unique<OverlapFilter>(world);
}

btNearCallback PhysicsNearCallback() {
    return &NearCallback;
}

}  // namespace engine
