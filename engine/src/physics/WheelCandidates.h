#pragma once
// What a vehicle's wheel rays may hit, found without walking the broadphase each step. The
// static colliders round a vehicle are gathered for a box larger than its casts and kept while
// the casts stay inside that box and no static collider came, went or moved; the bodies are
// looked up each step in a list of their broadphase boxes kept sorted along x. The candidates
// are those a broadphase query of the casts' box would give (a box touching it, by the same
// test), in another order; the wheel's ray picks the nearest hit whatever the order.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
class Rigidbody;
}

namespace engine::detail {

struct BodyState;
struct QueryFilter;

/// A vehicle's static candidates and the box they were gathered for.
struct StaticCandidates {
    std::vector<const btCollisionObject*> objects;
    btVector3 lo{0, 0, 0}, hi{0, 0, 0};  ///< m, world
    std::uint64_t epoch = 0;             ///< of the statics when gathered; 0: never
};

/// The simulated bodies' broadphase boxes, sorted by their lowest x.
class BodyBoxes {
  public:
    /// Reads every body's box as the broadphase holds it now; `version` tells whether the
    /// list of bodies changed since the last call.
    void Refresh(const std::vector<Rigidbody*>& bodies, std::uint64_t version);
    /// Appends the bodies whose boxes touch lo..hi and that the filter accepts.
    void Gather(const btVector3& lo, const btVector3& hi, const QueryFilter& filter,
                std::vector<const btCollisionObject*>& out) const;

  private:
    struct Entry {
        btVector3 lo, hi;
        const btCollisionObject* object;
    };
    std::vector<Entry> entries_;
    float widest_ = 0.0f;  ///< m: the largest x extent among the boxes
    std::uint64_t version_ = ~std::uint64_t{0};
};

/// True when the boxes a and b touch, by the broadphase's own test.
inline bool BoxesTouch(const btVector3& aLo, const btVector3& aHi, const btVector3& bLo,
                       const btVector3& bHi) {
    return aLo.x() <= bHi.x() && aHi.x() >= bLo.x() && aLo.y() <= bHi.y() && aHi.y() >= bLo.y() &&
           aLo.z() <= bHi.z() && aHi.z() >= bLo.z();
}

/// The broadphase box of an object; false when it has none.
bool BroadphaseBox(const btCollisionObject* object, btVector3& lo, btVector3& hi);

/// Fills `out` with what the wheel casts of `vehicle`, moving at `speed` (m/s), inside lo..hi
/// may hit: the objects whose broadphase boxes touch lo..hi and that `filter` accepts.
void GatherWheelCandidates(const PhysicsWorld::Impl& world, BodyState& vehicle, float speed,
                           const btVector3& lo, const btVector3& hi, const QueryFilter& filter,
                           std::vector<const btCollisionObject*>& out);

}  // namespace engine::detail
