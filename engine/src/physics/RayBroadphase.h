#pragma once
// The world's broadphase: Bullet's tree for the pairs, and for rays flat copies of every entry's
// box, one sorted along x and one along z, made again only after some box changed. A traffic of
// hundreds of cars casts a ray per car and step; each ray then reads a few neighbouring entries
// of one array (the one across which it is narrower) instead of chasing tree nodes through
// memory. The copies hold the very boxes the tree holds, so a ray tests the same entries, by the
// same test, as a walk of the tree would.
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

#include <cstdint>
#include <vector>

namespace engine::detail {

class RayBroadphase : public btDbvtBroadphase {
  public:
    struct Entry {
        btVector3 lo, hi;  ///< m, world: the entry's box in the tree
        const btBroadphaseProxy* proxy;
    };

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                   int shapeType, void* userPtr, int collisionFilterGroup,
                                   int collisionFilterMask, btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void resetPool(btDispatcher* dispatcher) override;

    /// Calls `visit(entry)` for every entry whose box may touch lo..hi (a few more may come),
    /// until it answers false.
    template <class Visit>
    void ForEachNear(const btVector3& lo, const btVector3& hi, Visit&& visit);

    /// Grows whenever an entry comes, goes or its box in the tree changes.
    std::uint64_t version() const { return version_; }

  private:
    /// The entries of one ground axis, sorted by their low end along it.
    struct Axis {
        std::vector<Entry> entries;
        float widest = 0.0f;  ///< m: the largest extent along the axis among them
        int index = 0;        ///< 0 for x, 2 for z
    };

    void Rebuild();
    template <class Visit>
    static bool Scan(const Axis& axis, const btVector3& lo, const btVector3& hi, Visit& visit);

    Axis alongX_{{}, 0.0f, 0};
    Axis alongZ_{{}, 0.0f, 2};
    std::vector<Entry> wide_;  ///< boxes wider than kWide across the ground, seen by every query
    std::uint64_t version_ = 1;
    std::uint64_t builtFor_ = 0;  ///< the version the copies were made for
};

/// Visits the entries of `axis` whose boxes touch lo..hi; false once `visit` answered false.
template <class Visit>
bool RayBroadphase::Scan(const Axis& axis, const btVector3& lo, const btVector3& hi, Visit& visit) {
    const int a = axis.index;
    // Only an entry starting within the widest extent below the query can reach it.
    const float from = lo[a] - axis.widest;
    const std::vector<Entry>& entries = axis.entries;
    std::size_t first = 0, count = entries.size();
    while (count > 0) {
        const std::size_t half = count / 2;
        if (entries[first + half].lo[a] < from) {
            first += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    for (std::size_t i = first; i < entries.size() && entries[i].lo[a] <= hi[a]; ++i) {
        const Entry& e = entries[i];
        if (e.lo.x() <= hi.x() && e.hi.x() >= lo.x() && e.lo.y() <= hi.y() && e.hi.y() >= lo.y() &&
            e.lo.z() <= hi.z() && e.hi.z() >= lo.z() && !visit(e))
            return false;
    }
    return true;
}

template <class Visit>
void RayBroadphase::ForEachNear(const btVector3& lo, const btVector3& hi, Visit&& visit) {
    if (builtFor_ != version_) Rebuild();
    // Rounding in a ray's own box test must never lose an entry that test would take.
    constexpr float kSlack = 1e-3f;  ///< m
    const btVector3 slack(kSlack, kSlack, kSlack);
    const btVector3 qLo = lo - slack, qHi = hi + slack;
    for (const Entry& e : wide_) {
        if (e.lo.x() <= qHi.x() && e.hi.x() >= qLo.x() && e.lo.y() <= qHi.y() &&
            e.hi.y() >= qLo.y() && e.lo.z() <= qHi.z() && e.hi.z() >= qLo.z() && !visit(e))
            return;
    }
    const bool acrossX = qHi.x() - qLo.x() + alongX_.widest <= qHi.z() - qLo.z() + alongZ_.widest;
    Scan(acrossX ? alongX_ : alongZ_, qLo, qHi, visit);
}

}  // namespace engine::detail
