// Static colliders: in the broadphase only, never in Bullet's list of objects, and pushed only
// after their transform reported a move.
#include <algorithm>

#include "PhysicsWorldImpl.h"
#include "RegistryHelpers.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TerrainCollider.h"

namespace engine {

using detail::ColliderState;
using detail::EraseValue;

namespace {

bool IsStaticObject(const Collider* c) {
    const ColliderState* st = detail::StateOf(c);
    return st && st->registered && st->object && !st->body;
}

}  // namespace

void PhysicsWorld::Impl::AddStaticObject(Collider* c) {
    btCollisionObject* obj = detail::StateOf(c)->object.get();
    // What Bullet's addCollisionObject does, less the entry in its list.
    btVector3 lo, hi;
    obj->getCollisionShape()->getAabb(obj->getWorldTransform(), lo, hi);
    obj->setBroadphaseHandle(broadphase->createProxy(
        lo, hi, obj->getCollisionShape()->getShapeType(), obj, btBroadphaseProxy::DefaultFilter,
        btBroadphaseProxy::AllFilter, dispatcher.get()));
    dynamics->updateSingleAabb(obj);
    // Static colliders only count as active through the bodies that meet them.
    obj->forceActivationState(ISLAND_SLEEPING);
    staticObjects.push_back(c);
    ++staticEpoch;
    if (detail::StateOf(c)->terrain) terrains.push_back(c);
    if (!c->transform()->AddObserver(this))
        Debug::LogError("Physics: " + c->gameObject()->name +
                        " has too many watchers; moving its still collider will not show");
}

void PhysicsWorld::Impl::RemoveStaticObject(Collider* c) {
    ColliderState& st = *detail::StateOf(c);
    btCollisionObject* obj = st.object.get();
    if (btBroadphaseProxy* proxy = obj->getBroadphaseHandle()) {
        broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxy, dispatcher.get());
        broadphase->destroyProxy(proxy, dispatcher.get());
        obj->setBroadphaseHandle(nullptr);
    }
    ++staticEpoch;
    EraseValue(staticObjects, c);
    if (st.terrain) EraseValue(terrains, c);
    // The transform stays watched while another static collider shares it.
    Transform* t = c->transform();
    for (const auto& component : c->gameObject()->components()) {
        auto* other = dynamic_cast<Collider*>(component.get());
        if (other && other != c && IsStaticObject(other)) return;
    }
    t->RemoveObserver(this);
    movedStatics.erase(std::remove(movedStatics.begin(), movedStatics.end(), t),
                       movedStatics.end());
}

void PhysicsWorld::Impl::OnTransformMoved(Transform& transform) {
    movedStatics.push_back(&transform);
}

void PhysicsWorld::Impl::SyncMovedStatics() {
    if (movedStatics.empty()) return;
    movedScratch.swap(movedStatics);
    for (Transform* t : movedScratch) {
        for (const auto& component : t->gameObject()->components()) {
            auto* c = dynamic_cast<Collider*>(component.get());
            if (c && IsStaticObject(c)) PushOwnObject(c);
        }
    }
    movedScratch.clear();
}

}  // namespace engine
