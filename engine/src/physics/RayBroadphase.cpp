#include "RayBroadphase.h"

#include <algorithm>

namespace engine::detail {

namespace {

constexpr float kWide = 64.0f;  ///< m along x or z: a box this wide is no one's near neighbour

bool SameBox(const btDbvtNode* leaf, const btDbvtVolume& volume) {
    return !NotEqual(leaf->volume, volume);
}

}  // namespace

btBroadphaseProxy* RayBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                              int shapeType, void* userPtr,
                                              int collisionFilterGroup, int collisionFilterMask,
                                              btDispatcher* dispatcher) {
    ++version_;
    ++entries_;
    return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                         collisionFilterMask, dispatcher);
}

void RayBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    ++version_;
    ++entries_;
    btDbvtBroadphase::destroyProxy(proxy, dispatcher);
}

void RayBroadphase::setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin,
                            const btVector3& aabbMax, btDispatcher* dispatcher) {
    auto* own = static_cast<btDbvtProxy*>(proxy);
    const btDbvtNode* leaf = own->leaf;
    const btDbvtVolume before = leaf ? leaf->volume : btDbvtVolume();
    btDbvtBroadphase::setAabb(proxy, aabbMin, aabbMax, dispatcher);
    // Most pushes stay inside the tree's enlarged box and change nothing a ray sees.
    if (own->leaf != leaf || !leaf || !SameBox(leaf, before)) ++version_;
}

void RayBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    // Entries that kept still move to the tree of still ones with their exact boxes.
    ++version_;
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
}

void RayBroadphase::resetPool(btDispatcher* dispatcher) {
    ++version_;
    ++entries_;
    btDbvtBroadphase::resetPool(dispatcher);
}

namespace {

bool IsWide(const RayBroadphase::Entry& e) {
    return e.hi.x() - e.lo.x() > kWide || e.hi.z() - e.lo.z() > kWide;
}

/// Sorts by the low end along axis `a`, ties in the order of creation so that a scene lists
/// its entries the same way every run. Insertion: boxes move a little between two looks, so
/// the last order is nearly right.
void SortAlong(std::vector<RayBroadphase::Entry>& entries, int a) {
    auto before = [a](const RayBroadphase::Entry& l, const RayBroadphase::Entry& r) {
        if (l.lo[a] != r.lo[a]) return l.lo[a] < r.lo[a];
        return l.proxy->m_uniqueId < r.proxy->m_uniqueId;
    };
    for (std::size_t i = 1; i < entries.size(); ++i) {
        const RayBroadphase::Entry e = entries[i];
        std::size_t j = i;
        for (; j > 0 && before(e, entries[j - 1]); --j) entries[j] = entries[j - 1];
        entries[j] = e;
    }
}

}  // namespace

void RayBroadphase::Rebuild() {
    listedFor_ = entries_;
    alongX_.entries.clear();
    wide_.clear();
    struct Collect : btDbvt::ICollide {
        explicit Collect(RayBroadphase& o) : owner(o) {}
        void Process(const btDbvtNode* leaf) override {
            const Entry e{leaf->volume.Mins(), leaf->volume.Maxs(),
                          static_cast<const btDbvtProxy*>(leaf->data)};
            (IsWide(e) ? owner.wide_ : owner.alongX_.entries).push_back(e);
        }
        RayBroadphase& owner;
    } collect(*this);
    for (const btDbvt& set : m_sets)
        if (set.m_root) btDbvt::enumLeaves(set.m_root, collect);
    // A rough order first, so the sorts below have little left to do.
    std::sort(alongX_.entries.begin(), alongX_.entries.end(),
              [](const Entry& l, const Entry& r) { return l.lo.x() < r.lo.x(); });
    // Room to spare as the first list has it: boxes come one at a time while traffic fills in.
    alongZ_.entries.reserve(alongX_.entries.capacity());
    alongZ_.entries.assign(alongX_.entries.begin(), alongX_.entries.end());
    std::sort(alongZ_.entries.begin(), alongZ_.entries.end(),
              [](const Entry& l, const Entry& r) { return l.lo.z() < r.lo.z(); });
    for (Axis* axis : {&alongX_, &alongZ_}) Finish(*axis);
}

bool RayBroadphase::Refresh() {
    auto reread = [](Entry& e) {
        const bool wide = IsWide(e);
        e.lo = e.proxy->leaf->volume.Mins();
        e.hi = e.proxy->leaf->volume.Maxs();
        return IsWide(e) == wide;
    };
    for (Entry& e : wide_)
        if (!reread(e)) return false;
    for (Axis* axis : {&alongX_, &alongZ_})
        for (Entry& e : axis->entries)
            if (!reread(e)) return false;
    for (Axis* axis : {&alongX_, &alongZ_}) Finish(*axis);
    return true;
}

void RayBroadphase::Finish(Axis& axis) {
    const int a = axis.index;
    SortAlong(axis.entries, a);
    axis.widest = 0.0f;
    for (const Entry& e : axis.entries) axis.widest = std::max(axis.widest, e.hi[a] - e.lo[a]);
}

}  // namespace engine::detail
