#pragma once
#include <cstdint>
#include <vector>

#include "PhysicsWorldImpl.h"

namespace engine::detail {

/// Which colliders a query sees.
struct QueryFilter {
    const PhysicsWorld::Impl* world = nullptr;
    std::uint32_t mask = ~0u;
    bool hitTriggers = true;
    const Rigidbody* ignoreBody = nullptr;  ///< a vehicle's own colliders
    int castLayer = -1;  ///< the caster's layer: its exclusions and the matrix apply
    std::uint32_t castExclude = 0;

    bool Accept(const Collider* c) const;
    bool AcceptObject(const btCollisionObject* obj) const;
};

struct RayResult {
    float fraction = 1.0f;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
    Collider* collider = nullptr;
};

/// The nearest accepted hit on the segment from..to.
bool ClosestRay(const PhysicsWorld::Impl& world, const btVector3& from, const btVector3& to,
                const QueryFilter& filter, RayResult& out);

/// ClosestRay against a gathered list: a vehicle's wheels share one broadphase query.
bool ClosestRayAmong(const std::vector<const btCollisionObject*>& candidates, const btVector3& from,
                     const btVector3& to, const QueryFilter& filter, RayResult& out);

}  // namespace engine::detail
