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
    return btDbvtBroadphase::createProxy(aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup,
                                         collisionFilterMask, dispatcher);
}

void RayBroadphase::destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) {
    ++version_;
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
    btDbvtBroadphase::resetPool(dispatcher);
}

void RayBroadphase::Rebuild() {
    builtFor_ = version_;
    alongX_.entries.clear();
    wide_.clear();
    struct Collect : btDbvt::ICollide {
        explicit Collect(RayBroadphase& o) : owner(o) {}
        void Process(const btDbvtNode* leaf) override {
            const Entry e{leaf->volume.Mins(), leaf->volume.Maxs(),
                          static_cast<const btBroadphaseProxy*>(leaf->data)};
            const bool wide = e.hi.x() - e.lo.x() > kWide || e.hi.z() - e.lo.z() > kWide;
            (wide ? owner.wide_ : owner.alongX_.entries).push_back(e);
        }
        RayBroadphase& owner;
    } collect(*this);
    for (const btDbvt& set : m_sets)
        if (set.m_root) btDbvt::enumLeaves(set.m_root, collect);
    alongZ_.entries = alongX_.entries;
    for (Axis* axis : {&alongX_, &alongZ_}) {
        const int a = axis->index;
        // Ties in the order of creation, so a scene lists its entries the same way every run.
        std::sort(axis->entries.begin(), axis->entries.end(), [a](const Entry& l, const Entry& r) {
            if (l.lo[a] != r.lo[a]) return l.lo[a] < r.lo[a];
            return l.proxy->m_uniqueId < r.proxy->m_uniqueId;
        });
        axis->widest = 0.0f;
        for (const Entry& e : axis->entries)
            axis->widest = std::max(axis->widest, e.hi[a] - e.lo[a]);
    }
}

}  // namespace engine::detail
