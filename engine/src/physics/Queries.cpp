#include "Queries.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

using detail::ColliderState;
using detail::FromBt;
using detail::Host;
using detail::QueryFilter;
using detail::RayResult;
using detail::ToBt;

namespace detail {

bool QueryFilter::Accept(const Collider* c) const {
    if (!c || !c->state()) return false;
    const ColliderState& st = *c->state();
    if (st.triggerObject && !hitTriggers) return false;
    const int layer = c->gameObject()->layer();
    if (((mask >> layer) & 1u) == 0) return false;
    if (ignoreBody && st.body == ignoreBody) return false;
    if (castLayer >= 0) {
        if (c->excludeLayers().Contains(castLayer)) return false;
        if ((castExclude >> layer) & 1u) return false;
        if (((world->layerMatrix[castLayer] >> layer) & 1u) == 0) return false;
    }
    return true;
}

bool QueryFilter::AcceptObject(const btCollisionObject* obj) const {
    const Host* h = PhysicsWorld::Impl::HostOf(obj);
    if (!h) return false;
    if (h->body) return !(ignoreBody && h->body->owner == ignoreBody);
    return Accept(h->collider->owner);
}

}  // namespace detail

namespace {

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    // Compound children report their index with part -1; triangles report their part.
    if (!info) return -1;
    return info->m_shapePart == -1 ? info->m_triangleIndex : -2;
}

struct ClosestRayCallback : btCollisionWorld::RayResultCallback {
    ClosestRayCallback(const QueryFilter& f, const btVector3& a, const btVector3& b)
        : filter(f), from(a), to(b) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c =
            PhysicsWorld::Impl::ColliderOf(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!filter.Accept(c) || r.m_hitFraction > m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        result.fraction = r.m_hitFraction;
        result.normal = normalInWorld ? r.m_hitNormalLocal
                                      : r.m_collisionObject->getWorldTransform().getBasis() *
                                            r.m_hitNormalLocal;
        result.point = from.lerp(to, r.m_hitFraction);
        result.collider = c;
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    btVector3 from, to;
    RayResult result;
};

struct AllRaysCallback : btCollisionWorld::RayResultCallback {
    AllRaysCallback(const QueryFilter& f, const btVector3& a, const btVector3& b, float len,
                    std::vector<RaycastHit>& out)
        : filter(f), from(a), to(b), length(len), hits(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c =
            PhysicsWorld::Impl::ColliderOf(r.m_collisionObject, ChildIndex(r.m_localShapeInfo));
        if (!filter.Accept(c)) return m_closestHitFraction;
        m_collisionObject = r.m_collisionObject;
        const float distance = r.m_hitFraction * length;
        // One hit per collider, its nearest.
        for (RaycastHit& h : hits) {
            if (h.collider.get() != c) continue;
            if (distance < h.distance) Fill(h, r, normalInWorld, c, distance);
            return m_closestHitFraction;
        }
        hits.emplace_back();
        Fill(hits.back(), r, normalInWorld, c, distance);
        return m_closestHitFraction;
    }
    void Fill(RaycastHit& h, const btCollisionWorld::LocalRayResult& r, bool normalInWorld,
              Collider* c, float distance) const {
        const btVector3 n = normalInWorld ? r.m_hitNormalLocal
                                          : r.m_collisionObject->getWorldTransform().getBasis() *
                                                r.m_hitNormalLocal;
        h.point = FromBt(from.lerp(to, r.m_hitFraction));
        h.normal = FromBt(n.normalized());
        h.distance = distance;
        h.collider = c;
        Rigidbody* rb = c->state()->body;
        h.rigidbody = rb;
        h.transform = rb ? rb->transform() : c->transform();
    }
    const QueryFilter& filter;
    btVector3 from, to;
    float length;
    std::vector<RaycastHit>& hits;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(const QueryFilter& f) : filter(f) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        Collider* c =
            PhysicsWorld::Impl::ColliderOf(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        if (!filter.Accept(c) || r.m_hitFraction > m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        point = r.m_hitPointLocal;
        normal = normalInWorld
                     ? r.m_hitNormalLocal
                     : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        collider = c;
        return r.m_hitFraction;
    }
    const QueryFilter& filter;
    btVector3 point{0, 0, 0}, normal{0, 1, 0};
    Collider* collider = nullptr;
};

const Collider* LeafCollider(const btCollisionObjectWrapper* w) {
    for (; w; w = w->m_parent)
        if (auto* c = static_cast<const Collider*>(w->getCollisionShape()->getUserPointer()))
            return c;
    return nullptr;
}

struct OverlapCallback : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const QueryFilter& f, const btCollisionObject* q, std::vector<Collider*>* out)
        : filter(f), query(q), results(out) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                             const btCollisionObjectWrapper* w1, int, int) override {
        if (cp.getDistance() > 0.0f) return 0;
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
        auto* c = const_cast<Collider*>(LeafCollider(other));
        if (!filter.Accept(c)) return 0;
        ++count;
        if (results && std::find(results->begin(), results->end(), c) == results->end())
            results->push_back(c);
        return 0;
    }
    const QueryFilter& filter;
    const btCollisionObject* query;
    std::vector<Collider*>* results;
    int count = 0;
};

// m: how far a ray may usefully go, so an infinite one stays precise.
float UsefulLength(const PhysicsWorld::Impl& w, const btVector3& origin, float maxDistance) {
    btVector3 lo, hi;
    w.broadphase->getBroadphaseAabb(lo, hi);
    if (lo.x() > hi.x()) return 0.0f;
    const btVector3 center = (lo + hi) * 0.5f;
    const float reach = (origin - center).length() + (hi - lo).length() * 0.5f + 1.0f;
    return std::min(maxDistance, reach);
}

bool PrepareRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                btVector3& dir) {
    if (!Vector3::IsFinite(origin) || !Vector3::IsFinite(direction) || std::isnan(maxDistance)) {
        Debug::LogError("A physics query was given a non-finite origin, direction or distance");
        return false;
    }
    const Vector3 d = direction.normalized();
    if (d.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    dir = ToBt(d);
    return true;
}

}  // namespace

namespace detail {

bool ClosestRay(const PhysicsWorld::Impl& world, const btVector3& from, const btVector3& to,
                const QueryFilter& filter, RayResult& out) {
    ClosestRayCallback cb(filter, from, to);
    world.dynamics->rayTest(from, to, cb);
    if (!cb.result.collider) return false;
    out = cb.result;
    return true;
}

}  // namespace detail

namespace {

QueryFilter MakeFilter(const PhysicsWorld& pw, PhysicsWorld::Impl& w, LayerMask mask,
                       QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.world = &w;
    f.mask = static_cast<std::uint32_t>(mask.value);
    f.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                    (triggers == QueryTriggerInteraction::UseGlobal && pw.queriesHitTriggers());
    return f;
}

void FillHit(RaycastHit& hit, const RayResult& r, float length) {
    hit.point = FromBt(r.point);
    hit.normal = FromBt(r.normal.normalized());
    hit.distance = r.fraction * length;
    hit.collider = r.collider;
    Rigidbody* rb = r.collider->state()->body;
    hit.rigidbody = rb;
    hit.transform = rb ? rb->transform() : r.collider->transform();
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    if (hit) *hit = RaycastHit{};
    btVector3 dir;
    if (!PrepareRay(origin, direction, maxDistance, dir)) return false;
    impl_->Flush();
    if (autoSyncTransforms_) impl_->SyncTransforms();
    const btVector3 from = ToBt(origin);
    const float length = UsefulLength(*impl_, from, maxDistance);
    if (length <= 0.0f) return false;
    const QueryFilter filter = MakeFilter(*this, *impl_, mask, triggers);
    RayResult r;
    if (!detail::ClosestRay(*impl_, from, from + dir * length, filter, r)) return false;
    if (hit) FillHit(*hit, r, length);
    return true;
}

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                             std::vector<RaycastHit>& hits, float maxDistance, LayerMask mask,
                             QueryTriggerInteraction triggers) {
    hits.clear();
    btVector3 dir;
    if (!PrepareRay(origin, direction, maxDistance, dir)) return 0;
    impl_->Flush();
    if (autoSyncTransforms_) impl_->SyncTransforms();
    const btVector3 from = ToBt(origin);
    const float length = UsefulLength(*impl_, from, maxDistance);
    if (length <= 0.0f) return 0;
    const QueryFilter filter = MakeFilter(*this, *impl_, mask, triggers);
    AllRaysCallback cb(filter, from, from + dir * length, length, hits);
    impl_->dynamics->rayTest(from, from + dir * length, cb);
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return static_cast<int>(hits.size());
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction,
                              RaycastHit* hit, float maxDistance, LayerMask mask,
                              QueryTriggerInteraction triggers) {
    if (hit) *hit = RaycastHit{};
    btVector3 dir;
    if (!PrepareRay(origin, direction, maxDistance, dir)) return false;
    if (!(radius > 0.0f) || !std::isfinite(radius)) return false;
    impl_->Flush();
    if (autoSyncTransforms_) impl_->SyncTransforms();
    const btVector3 from = ToBt(origin);
    const float length = UsefulLength(*impl_, from, maxDistance);
    if (length <= 0.0f) return false;
    const QueryFilter filter = MakeFilter(*this, *impl_, mask, triggers);
    btSphereShape sphere(radius);
    SweepCallback cb(filter);
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), from + dir * length);
    impl_->dynamics->convexSweepTest(&sphere, start, end, cb);
    if (!cb.collider) return false;
    if (hit) {
        hit->point = FromBt(cb.point);
        hit->normal = FromBt(cb.normal.normalized());
        hit->distance = cb.m_closestHitFraction * length;
        hit->collider = cb.collider;
        Rigidbody* rb = cb.collider->state()->body;
        hit->rigidbody = rb;
        hit->transform = rb ? rb->transform() : cb.collider->transform();
    }
    return true;
}

int PhysicsWorld::OverlapSphere(const Vector3& position, float radius,
                                std::vector<Collider*>& results, LayerMask mask,
                                QueryTriggerInteraction triggers) {
    results.clear();
    if (!Vector3::IsFinite(position) || !std::isfinite(radius)) {
        Debug::LogError("OverlapSphere was given a non-finite position or radius");
        return 0;
    }
    if (!(radius > 0.0f)) return 0;
    impl_->Flush();
    if (autoSyncTransforms_) impl_->SyncTransforms();
    const QueryFilter filter = MakeFilter(*this, *impl_, mask, triggers);
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapCallback cb(filter, &probe, &results);
    impl_->dynamics->contactTest(&probe, cb);
    std::sort(results.begin(), results.end(), [](const Collider* a, const Collider* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    return static_cast<int>(results.size());
}

}  // namespace engine
