/*
 * Collects what a vehicle's wheel rays need to test from two sources: a list of statics kept per
 * vehicle, refilled by walking Bullet's broadphase trees, and the world's shared list of body
 * boxes. StepWheels refreshes the shared list once before the vehicles are solved; the solves,
 * which may run on several threads, then only read it, while each writes its own vehicle's
 * statics. Boxes come from the broadphase leaves, so the trees must not change while solves run.
 */
#include "WheelCandidates.h"

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <algorithm>

#include "PhysicsWorldImpl.h"
#include "Queries.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

constexpr float kStaticMargin = 2.0f;      ///< m round the casts' box, at rest
constexpr float kStaticLookAhead = 0.25f;  ///< s of travel the box is enlarged by besides
constexpr std::size_t kCandidatesAtFirst = 32;

bool IsStaticObject(const btCollisionObject* object) {
    const Host* h = PhysicsWorld::Impl::HostOf(object);
    // An object whose collider has a body is left to BodyBoxes, so nothing is listed twice.
    return h && h->collider && !h->collider->body;
}

/// The static objects whose broadphase boxes touch lo..hi and that the filter accepts.
void GatherStatics(const PhysicsWorld::Impl& world, const btVector3& lo, const btVector3& hi,
                   const QueryFilter& filter, btNodeStack& stack,
                   std::vector<const btCollisionObject*>& out) {
    struct Collect : btDbvt::ICollide {
        Collect(const QueryFilter& f, std::vector<const btCollisionObject*>& o)
            : filter(f), out(o) {}
        void Process(const btDbvtNode* leaf) override {
            const auto* proxy = static_cast<const btBroadphaseProxy*>(leaf->data);
            const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (IsStaticObject(obj) && filter.AcceptObject(obj)) out.push_back(obj);
        }
        const QueryFilter& filter;
        std::vector<const btCollisionObject*>& out;
    } collect(filter, out);
    out.clear();
    const btDbvtVolume bounds = btDbvtVolume::FromMM(lo, hi);
    // Bullet keeps recently moved proxies in one tree and settled ones in the other, so a static
    // object may sit in either.
    for (const btDbvt& set : world.broadphase->m_sets)
        set.collideTVNoStackAlloc(set.m_root, bounds, stack, collect);
}

}  // namespace

bool BroadphaseBox(const btCollisionObject* object, btVector3& lo, btVector3& hi) {
    const auto* proxy = static_cast<const btDbvtProxy*>(object->getBroadphaseHandle());
    // The leaf's volume is read because it is what a tree query tests; Bullet may have enlarged it
    // beyond the object's own bounds.
    if (!proxy || !proxy->leaf) return false;
    lo = proxy->leaf->volume.Mins();
    hi = proxy->leaf->volume.Maxs();
    return true;
}

void BodyBoxes::Refresh(const std::vector<Rigidbody*>& bodies, std::uint64_t version) {
    if (version != version_) {
        version_ = version;
        entries_.clear();
        for (Rigidbody* rb : bodies)
            entries_.push_back({{0, 0, 0}, {0, 0, 0}, StateOf(rb)->body.get()});
    }
    widest_ = 0.0f;
    for (Entry& e : entries_) {
        if (!BroadphaseBox(e.object, e.lo, e.hi)) {
            // Out of the broadphase: a box no query touches.
            e.lo = btVector3(1, 1, 1) * BT_LARGE_FLOAT;
            // With lo above hi the box fails BoxesTouch, and its huge lo.x sorts it to the end,
            // past where Gather stops.
            e.hi = -e.lo;
            continue;
        }
        widest_ = std::max(widest_, e.hi.x() - e.lo.x());
    }
    // Bodies move a little each step, so the last order is nearly right: insertion sort.
    for (std::size_t i = 1; i < entries_.size(); ++i) {
        // Copied out because the shift overwrites its slot. Lowest x of 1, 4, 3: the 4 moves right
        // one place and the 3 lands in the gap.
        const Entry e = entries_[i];
        std::size_t j = i;
        for (; j > 0 && e.lo.x() < entries_[j - 1].lo.x(); --j) entries_[j] = entries_[j - 1];
        entries_[j] = e;
    }
}

void BodyBoxes::Gather(const btVector3& lo, const btVector3& hi, const QueryFilter& filter,
                       std::vector<const btCollisionObject*>& out) const {
    // Only a box starting within the widest extent left of lo can reach it.
    const float from = lo.x() - widest_;
    // Needs the order and widest_ left by Refresh. With widest_ 5 and a query over x 10..14 the
    // search starts at 5: a box starting at 4 ends by 9 and cannot touch.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), from,
                               [](const Entry& e, float x) { return e.lo.x() < x; });
    for (; it != entries_.end() && it->lo.x() <= hi.x(); ++it)
        if (BoxesTouch(it->lo, it->hi, lo, hi) && filter.AcceptObject(it->object))
            out.push_back(it->object);
}

void GatherWheelCandidates(const PhysicsWorld::Impl& world, BodyState& vehicle, float speed,
                           const btVector3& lo, const btVector3& hi, const QueryFilter& filter,
                           std::vector<const btCollisionObject*>& out) {
    StaticCandidates& statics = vehicle.wheelStatics;
    if (statics.objects.capacity() == 0) {
        // Sized once for a busy street rather than grown object by object.
        statics.objects.reserve(kCandidatesAtFirst);
        out.reserve(kCandidatesAtFirst);
    }
    const bool inside = statics.lo.x() <= lo.x() && statics.lo.y() <= lo.y() &&
                        statics.lo.z() <= lo.z() && hi.x() <= statics.hi.x() &&
                        hi.y() <= statics.hi.y() && hi.z() <= statics.hi.z();
    // Statics pass the filter only on a refill; a reused list keeps the verdicts of that moment.
    if (statics.epoch != world.staticEpoch || !inside) {
        // Faster vehicles get a larger box, so they do not leave it every few steps: at 20 m/s the
        // margin is 2 + 0.25 * 20 = 7 m on each side.
        const float margin = kStaticMargin + kStaticLookAhead * speed;
        const btVector3 grow(margin, margin, margin);
        statics.lo = lo - grow;
        statics.hi = hi + grow;
        statics.epoch = world.staticEpoch;
        GatherStatics(world, statics.lo, statics.hi, filter, vehicle.wheelQueryStack,
                      statics.objects);
    }
    out.clear();
    btVector3 boxLo, boxHi;
    // The kept list covers the enlarged box, so each object is tested again against this step's
    // casts.
    for (const btCollisionObject* obj : statics.objects)
        if (BroadphaseBox(obj, boxLo, boxHi) && BoxesTouch(boxLo, boxHi, lo, hi))
            out.push_back(obj);
    world.bodyBoxes.Gather(lo, hi, filter, out);
}

}  // namespace engine::detail
