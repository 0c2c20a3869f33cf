/*
 * Answers ray, sphere sweep and sphere overlap queries against the Bullet world. A public query
 * checks its input, flushes pending changes, syncs moved transforms if that is switched on, and
 * builds a QueryFilter that decides which colliders count. Rays go through RayTracer, which walks
 * the broadphase and hands hits to a callback whose answer may shorten the ray; sweeps and
 * overlaps use Bullet's own tests with callbacks that apply the same filter. Hits carry fractions
 * of the ray, turned into metres when the result is filled in. ClosestRay and ClosestRayAmong
 * neither flush nor sync, so they see the poses as they stand.
 */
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

// The full test for one collider. A collider without physics state is refused, so code behind an
// accepted hit may read its state without checking again.
bool QueryFilter::Accept(const Collider* c) const {
    if (!c || !detail::StateOf(c)) return false;
    const ColliderState& st = *detail::StateOf(c);
    if (st.triggerObject && !hitTriggers) return false;
    const int layer = c->gameObject()->layer();
    if (((mask >> layer) & 1u) == 0) return false;
    if (ignoreBody && st.body == ignoreBody) return false;
    // A negative castLayer means the query itself has no layer; otherwise the collider's
    // exclusions, the caster's exclusions and the layer matrix must each let the pair through.
    if (castLayer >= 0) {
        if (c->excludeLayers().Contains(castLayer)) return false;
        if ((castExclude >> layer) & 1u) return false;
        if (((world->layerMatrix[castLayer] >> layer) & 1u) == 0) return false;
    }
    return true;
}

// A coarse test for a whole Bullet object. A body passes unless it is the ignored one, because its
// colliders can differ in layer: whoever gets a body's object through here still has to call
// Accept for the child that was hit.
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
    // A triangle hit gives -2, so that triangle 7 of a mesh is not taken for child 7 of a
    // compound.
    return info->m_shapePart == -1 ? info->m_triangleIndex : -2;
}

// Walks the broadphase along a ray and tests each candidate collider: boxes and spheres
// exactly, other shapes through Bullet's single-shape ray test. `onHit(collider, fraction,
// normal)` returns the fraction beyond which later hits are of no interest.
template <class OnHit>
class RayTracer {
  public:
    // The ends must differ, since the direction is divided by the length. The filter and the
    // callback are held by reference and must outlive the tracer.
    RayTracer(const QueryFilter& filter, const btVector3& from, const btVector3& to, OnHit& onHit)
        : filter_(filter), from_(from), to_(to), onHit_(onHit) {
        const btVector3 d = to - from;
        length_ = d.length();
        const btVector3 dir = d / length_;
        // An axis the ray does not move along gets a huge value in place of a division by zero.
        inverse_.setValue(dir.x() == 0 ? BT_LARGE_FLOAT : 1 / dir.x(),
                          dir.y() == 0 ? BT_LARGE_FLOAT : 1 / dir.y(),
                          dir.z() == 0 ? BT_LARGE_FLOAT : 1 / dir.z());
        // The sign picks the face entered first on each axis: with a negative direction that is
        // the upper bound, bounds[1].
        signs_[0] = inverse_.x() < 0;
        signs_[1] = inverse_.y() < 0;
        signs_[2] = inverse_.z() < 0;
        reach_ = length_;
    }

    void Run(detail::RayBroadphase& broadphase) {
        btVector3 lo = from_, hi = from_;
        lo.setMin(to_);
        hi.setMax(to_);
        // The box handed over spans the whole ray, so for a slanted ray it holds many objects the
        // ray passes by; the slab test inside drops those.
        broadphase.ForEachNear(lo, hi, [this](const detail::RayBroadphase::Entry& e) {
            if (limit_ <= 0.0f) return false;
            // The test the tree applies to each of its boxes, on the same box.
            const btVector3 bounds[2] = {e.lo, e.hi};
            btScalar enter = 1, lambdaMin = 0;
            // The inverse comes from a unit direction, so this test measures in metres and takes
            // reach_, not limit_. After a nearest hit at a quarter of a 100 m ray, boxes entered
            // beyond 25 m are skipped.
            if (btRayAabb2(from_, inverse_, signs_, bounds, enter, lambdaMin, reach_))
                TestObject(static_cast<const btCollisionObject*>(e.proxy->m_clientObject));
            return true;
        });
    }

    void TestObject(const btCollisionObject* obj) {
        if (!filter_.AcceptObject(obj)) return;
        const Host* h = PhysicsWorld::Impl::HostOf(obj);
        // An object hosted by a collider has one shape and one owner. Otherwise the host is a
        // body, whose compound holds a child for each of its colliders.
        if (h->collider) {
            TestShape(obj, h->collider->owner, obj->getCollisionShape(), obj->getWorldTransform());
            return;
        }
        const auto* compound = static_cast<const btCompoundShape*>(obj->getCollisionShape());
        const auto& list = h->body->colliders;
        // The collider list and the compound's children share their indices, which is how a child
        // shape finds its collider; the loop stops at the shorter of the two.
        for (int i = 0; i < compound->getNumChildShapes() && i < static_cast<int>(list.size());
             ++i) {
            if (!filter_.Accept(list[i])) continue;
            const btTransform world = obj->getWorldTransform() * compound->getChildTransform(i);
            btVector3 lo, hi;
            compound->getChildShape(i)->getAabb(world, lo, hi);
            btScalar param = 1;
            btVector3 n;
            // The ray is cut at the current limit first, so children behind the nearest hit fall
            // out early. A child is skipped only if the cut ray misses its box and the start is
            // not inside that box either.
            if (!btRayAabb(from_, from_ + (to_ - from_) * limit_, lo, hi, param, n) &&
                !TestAabbAgainstAabb2(from_, from_, lo, hi))
                continue;
            TestShape(obj, list[i], compound->getChildShape(i), world);
        }
    }

  private:
    // The one place where the ray gets shorter. A fraction equal to the limit still passes, which
    // lets NearestHit settle ties; a callback that answers 1 keeps the ray at full length.
    void Report(Collider* c, float fraction, const btVector3& normal) {
        if (fraction < 0.0f || fraction > limit_) return;
        limit_ = onHit_(c, fraction, normal);
        reach_ = limit_ * length_;
    }

    void TestShape(const btCollisionObject* obj, Collider* c, const btCollisionShape* shape,
                   const btTransform& world) {
        const int type = shape->getShapeType();
        if (type == BOX_SHAPE_PROXYTYPE) {
            TestBox(c, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(), world);
        } else if (type == SPHERE_SHAPE_PROXYTYPE) {
            TestSphere(c, static_cast<const btSphereShape*>(shape)->getRadius(), world.getOrigin());
        } else {
            // Keeps the latest hit Bullet reports for this one shape. Returning the hit's fraction
            // shortens Bullet's ray, so a later triangle of the same mesh has to be nearer to
            // replace it.
            struct Single : btCollisionWorld::RayResultCallback {
                btScalar addSingleResult(btCollisionWorld::LocalRayResult& r,
                                         bool normalInWorld) override {
                    m_closestHitFraction = r.m_hitFraction;
                    normal = normalInWorld ? r.m_hitNormalLocal
                                           : r.m_collisionObject->getWorldTransform().getBasis() *
                                                 r.m_hitNormalLocal;
                    hit = true;
                    return r.m_hitFraction;
                }
                btVector3 normal{0, 1, 0};
                bool hit = false;
            } single;
            // Starting from the current limit rather than 1 makes Bullet discard hits behind those
            // already found on other shapes.
            single.m_closestHitFraction = limit_;
            btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from_),
                                            btTransform(btQuaternion::getIdentity(), to_),
                                            const_cast<btCollisionObject*>(obj), shape, world,
                                            single);
            if (single.hit) Report(c, single.m_closestHitFraction, single.normal.normalized());
        }
    }

    // Slabs in the box's frame; a ray starting inside the box does not hit it.
    void TestBox(Collider* c, const btVector3& half, const btTransform& world) {
        const btTransform inv = world.inverse();
        // The ray is moved into the box's frame instead of turning the box. A rigid transform
        // keeps proportions, so a fraction found here holds for the world ray as well.
        const btVector3 o = inv * from_;
        const btVector3 d = inv.getBasis() * (to_ - from_);
        // The latest entry and the earliest exit over the three slabs. For half extent 1 and a ray
        // along x from -5 to 5, t0 is 0.4 and t1 is 0.6: the box is entered at 0.4 through the
        // face with normal -x.
        float enter = -1e30f, exit = 1e30f;
        int axis = -1;
        float sign = 1.0f;
        for (int i = 0; i < 3; ++i) {
            // Parallel to this pair of faces: outside them the ray can never hit, between them the
            // axis sets no bound. Dividing by so small a number is avoided.
            if (std::abs(d[i]) < 1e-12f) {
                if (o[i] < -half[i] || o[i] > half[i]) return;
                continue;
            }
            float t0 = (-half[i] - o[i]) / d[i];
            float t1 = (half[i] - o[i]) / d[i];
            float s = -1.0f;
            // Travelling towards the negative side meets the upper face first, so the times swap
            // and the normal turns positive. From 5 to -5 with half extent 1, 0.6 and 0.4 become
            // 0.4 and 0.6.
            if (t0 > t1) {
                std::swap(t0, t1);
                s = 1.0f;
            }
            if (t0 > enter) {
                enter = t0;
                axis = i;
                sign = s;
            }
            exit = std::min(exit, t1);
            if (enter > exit) return;
        }
        // A negative entry means the ray starts inside the box or has the box behind it; above 1
        // the box lies past the end.
        if (axis < 0 || enter < 0.0f || enter > 1.0f) return;
        btVector3 local(0, 0, 0);
        local[axis] = sign;
        Report(c, enter, world.getBasis() * local);
    }

    // Solves |m + t d|² = r² for the smaller t. With radius 1 at the origin and a ray along x from
    // -5 to 5, a is 100, b is -50 and k is 24, so disc is 100 and t is (50 - 10) / 100 = 0.4, the
    // point x = -1.
    void TestSphere(Collider* c, float radius, const btVector3& center) {
        const btVector3 d = to_ - from_;
        const btVector3 m = from_ - center;
        const float a = d.length2();
        const float b = m.dot(d);
        const float k = m.length2() - radius * radius;
        if (k <= 0.0f) return;  // starts inside
        const float disc = b * b - a * k;
        if (disc < 0.0f) return;
        const float t = (-b - std::sqrt(disc)) / a;
        // A sphere behind the start gives a negative t, one past the end a t above 1.
        if (t < 0.0f || t > 1.0f) return;
        // The vector from the centre to the hit point is the outward normal.
        Report(c, t, (m + d * t).normalized());
    }

    const QueryFilter& filter_;
    btVector3 from_, to_;
    OnHit& onHit_;
    float length_ = 0.0f;
    // Fraction of the ray past which hits are dropped, replaced by the callback's answer after
    // each reported hit.
    float limit_ = 1.0f;
    btVector3 inverse_;           ///< 1 / the ray's unit direction, per axis
    unsigned int signs_[3] = {};  ///< the signs of inverse_
    float reach_ = 0.0f;          ///< m along the ray that a box must be entered within
};

template <class OnHit>
void TraceRay(const PhysicsWorld::Impl& world, const btVector3& from, const btVector3& to,
              const QueryFilter& filter, OnHit& onHit) {
    RayTracer<OnHit> tracer(filter, from, to, onHit);
    tracer.Run(*world.broadphase);
}

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(const QueryFilter& f) : filter(f) {}
    // Replaces Bullet's group and mask test, so the QueryFilter alone decides. For a body this is
    // only the coarse answer; addSingleResult checks the child.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AcceptObject(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        Collider* c =
            PhysicsWorld::Impl::ColliderOf(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo));
        // Returning the unchanged fraction for a refused hit keeps the sweep at its present
        // length, so a filtered collider cannot hide one behind it.
        if (!filter.Accept(c) || r.m_hitFraction > m_closestHitFraction)
            return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        // Despite its name, Bullet gives this point in world space, so it needs no transform,
        // unlike a normal flagged as local.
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

// Climbs from the shape that was hit towards the root until a shape names its collider. A triangle
// taken out of a mesh is a temporary shape with no user pointer, so its mesh answers for it. A
// non-null user pointer on a shape must therefore be a Collider.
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
        // Bullet also reports points that are close but still apart; a positive distance is such a
        // gap and does not count as an overlap.
        if (cp.getDistance() > 0.0f) return 0;
        // The probe can come as either of the two objects, so the other one is picked by
        // comparison.
        const btCollisionObjectWrapper* other = w0->getCollisionObject() == query ? w1 : w0;
        auto* c = const_cast<Collider*>(LeafCollider(other));
        if (!filter.Accept(c)) return 0;
        // Counts contact points, not colliders: one mesh touched by three triangles may add three.
        // It is good for a test against zero, while the results list holds each collider once.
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
    // Inverted bounds are taken to mean that there is nothing to hit; callers treat the 0 as a
    // miss.
    if (lo.x() > hi.x()) return 0.0f;
    const btVector3 center = (lo + hi) * 0.5f;
    // Distance to the centre of the bounds plus half their diagonal reaches past every corner, and
    // 1 m is added as slack. Bounds from -10 to 10 on each axis, seen from 100 m off the centre,
    // give 100 + 17.3 + 1 = 118.3 m, even for an infinite maxDistance.
    const float reach = (origin - center).length() + (hi - lo).length() * 0.5f + 1.0f;
    return std::min(maxDistance, reach);
}

// Non-finite input is logged, while a direction that normalizes to zero or a distance of zero or
// less is a silent miss. An infinite maxDistance is allowed, as UsefulLength cuts it later.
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

/// The onHit of a closest-hit trace: answering with the hit's fraction shortens the ray, so
/// every later hit is nearer. Of two hits at the same distance the lower instance id wins,
/// whichever order the candidates came in.
struct NearestHit {
    float operator()(Collider* c, float fraction, const btVector3& normal) {
        // Report has already dropped anything farther than the best hit, so a tie is the one case
        // in which the earlier hit may stay.
        if (best.collider && fraction == best.fraction &&
            best.collider->GetInstanceID() < c->GetInstanceID())
            return fraction;
        best.fraction = fraction;
        best.normal = normal;
        best.collider = c;
        return fraction;
    }
    /// False when nothing was hit.
    bool Take(const btVector3& from, const btVector3& to, RayResult& out) {
        if (!best.collider) return false;
        // The point is worked out once, for the winner, rather than for each hit on the way.
        best.point = from.lerp(to, best.fraction);
        out = best;
        return true;
    }
    RayResult best;
};

}  // namespace

namespace detail {

bool ClosestRay(const PhysicsWorld::Impl& world, const btVector3& from, const btVector3& to,
                const QueryFilter& filter, RayResult& out) {
    NearestHit nearest;
    TraceRay(world, from, to, filter, nearest);
    return nearest.Take(from, to, out);
}

// Tests just the given objects without walking the broadphase, so anything not in the list goes
// unseen. The filter still applies, and the two ends must differ as for any traced ray.
bool ClosestRayAmong(const std::vector<const btCollisionObject*>& candidates, const btVector3& from,
                     const btVector3& to, const QueryFilter& filter, RayResult& out) {
    NearestHit nearest;
    RayTracer<NearestHit> tracer(filter, from, to, nearest);
    for (const btCollisionObject* obj : candidates) tracer.TestObject(obj);
    return nearest.Take(from, to, out);
}

}  // namespace detail

namespace {

QueryFilter MakeFilter(const PhysicsWorld& pw, PhysicsWorld::Impl& w, LayerMask mask,
                       QueryTriggerInteraction triggers) {
    QueryFilter f;
    f.world = &w;
    f.mask = static_cast<std::uint32_t>(mask.value);
    // Collide always takes triggers in and UseGlobal follows the world's setting; any other value
    // leaves them out.
    f.hitTriggers = triggers == QueryTriggerInteraction::Collide ||
                    (triggers == QueryTriggerInteraction::UseGlobal && pw.queriesHitTriggers());
    return f;
}

// Needs a result with a collider. The distance is the fraction times the traced length, so 0.25 of
// 40 m is 10 m; it must be the length the ray was really traced with, not the caller's
// maxDistance.
void FillHit(RaycastHit& hit, const RayResult& r, float length) {
    hit.point = FromBt(r.point);
    hit.normal = FromBt(r.normal.normalized());
    hit.distance = r.fraction * length;
    hit.collider = r.collider;
    Rigidbody* rb = detail::StateOf(r.collider)->body;
    hit.rigidbody = rb;
    // A collider attached to a simulated body reports the body's transform, which may belong to a
    // parent object; hit.collider still leads to the exact part.
    hit.transform = rb ? rb->transform() : r.collider->transform();
}

}  // namespace

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, LayerMask mask, QueryTriggerInteraction triggers) {
    // Cleared before any check, so each way of returning false leaves an empty hit rather than an
    // old one.
    if (hit) *hit = RaycastHit{};
    btVector3 dir;
    if (!PrepareRay(origin, direction, maxDistance, dir)) return false;
    // Pending structure changes are applied even with automatic sync off; that setting decides
    // only whether moved transforms are pushed.
    impl_->Flush();
    if (autoSyncTransforms_) impl_->SyncTransforms();
    const btVector3 from = ToBt(origin);
    // Must follow the sync, because the length comes from the broadphase bounds that the sync may
    // have changed.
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
    const btVector3 to = from + dir * length;
    // Always answers 1, so the ray is never shortened and colliders behind the first are found as
    // well.
    auto onHit = [&](Collider* c, float fraction, const btVector3& normal) {
        // One hit per collider, its nearest.
        RaycastHit* slot = nullptr;
        for (RaycastHit& h : hits)
            if (h.collider.get() == c) slot = &h;
        if (slot && slot->distance <= fraction * length) return 1.0f;
        // The pointer is used up before the next hit comes in; a later emplace_back may move the
        // whole vector.
        if (!slot) slot = &hits.emplace_back();
        RayResult r;
        r.fraction = fraction;
        r.point = from.lerp(to, fraction);
        r.normal = normal;
        r.collider = c;
        FillHit(*slot, r, length);
        return 1.0f;
    };
    TraceRay(*impl_, from, to, filter, onHit);
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Hits arrive in the order of the walk, so they are sorted by distance, with the instance
        // id making the order of equal distances repeatable.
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
    // A zero, negative, NaN or infinite radius is a silent miss.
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
        // How far the sphere's centre travelled, not the distance to the contact point: a sphere
        // of radius 0.5 sent straight at a wall 10 m away reports about 9.5.
        hit->distance = cb.m_closestHitFraction * length;
        hit->collider = cb.collider;
        Rigidbody* rb = detail::StateOf(cb.collider)->body;
        hit->rigidbody = rb;
        hit->transform = rb ? rb->transform() : cb.collider->transform();
    }
    return true;
}

namespace {

// Colliders touching a sphere: into `results` when given, else only counted.
int Overlap(PhysicsWorld& pw, PhysicsWorld::Impl& w, const Vector3& position, float radius,
            std::vector<Collider*>* results, LayerMask mask, QueryTriggerInteraction triggers) {
    if (!Vector3::IsFinite(position) || !std::isfinite(radius)) {
        Debug::LogError("OverlapSphere was given a non-finite position or radius");
        return 0;
    }
    if (!(radius > 0.0f)) return 0;
    w.Flush();
    if (pw.autoSyncTransforms()) w.SyncTransforms();
    const QueryFilter filter = MakeFilter(pw, w, mask, triggers);
    btSphereShape sphere(radius);
    // A temporary object that is never added to the world; it only gives contactTest a shape and a
    // pose, and both live until the call ends.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapCallback cb(filter, &probe, results);
    w.dynamics->contactTest(&probe, cb);
    return cb.count;
}

}  // namespace

int PhysicsWorld::OverlapSphere(const Vector3& position, float radius,
                                std::vector<Collider*>& results, LayerMask mask,
                                QueryTriggerInteraction triggers) {
    results.clear();
    Overlap(*this, *impl_, position, radius, &results, mask, triggers);
    // Contacts come in no promised order, so sorting by instance id gives callers a repeatable
    // list.
    std::sort(results.begin(), results.end(), [](const Collider* a, const Collider* b) {
        return a->GetInstanceID() < b->GetInstanceID();
    });
    // The size of the list is returned instead of Overlap's own count, which can include several
    // contact points of one collider.
    return static_cast<int>(results.size());
}

bool PhysicsWorld::CheckSphere(const Vector3& position, float radius, LayerMask mask,
                               QueryTriggerInteraction triggers) {
    return Overlap(*this, *impl_, position, radius, nullptr, mask, triggers) > 0;
}

}  // namespace engine
