/*
 * Steers along a path from the current NavMeshSystem's mesh: SetDestination stores the route, and
 * the getters derive a velocity and a remaining distance from the live position. Nothing here
 * moves the transform. Both getters go through NextCorner, which advances the shared corner_ as
 * corners are reached, so reading them changes state.
 */
#include "engine/ai/NavMeshAgent.h"

#include <algorithm>

#include "engine/ai/NavMeshSystem.h"
#include "engine/core/Transform.h"

namespace engine {

namespace {

constexpr float kOnMeshDrop = 4.0f;  ///< m below the agent the mesh may lie

/// Horizontal distance: a vehicle's origin rides above the surface the corners lie on.
float FlatDistance(const Vector3& a, const Vector3& b) {
    return Vector3(a.x - b.x, 0.0f, a.z - b.z).magnitude();
}

}  // namespace

bool NavMeshAgent::SetDestination(const Vector3& target) {
    destination_ = target;
    NavMeshSystem* system = NavMeshSystem::Current();
    if (!system) return false;
    // Corner 0 is the agent's own start.
    corner_ = 1;
    return system->EnsureBaked().CalculatePath(transform()->position(), target, path_);
}

void NavMeshAgent::ResetPath() {
    path_.Clear();
}

bool NavMeshAgent::isOnNavMesh() const {
    NavMeshSystem* system = NavMeshSystem::Current();
    if (!system) return false;
    Vector3 hit;
    return system->EnsureBaked().SamplePosition(transform()->position(), hit, kOnMeshDrop);
}

// Moves forward only, so a passed corner is not revisited. A radius of 0.3 still uses 0.5 as its
// reach. A result equal to corners.size() means arrival.
std::size_t NavMeshAgent::NextCorner() const {
    const Vector3 position = transform()->position();
    const float reached = std::max(radius, 0.5f);
    while (corner_ < path_.corners.size() &&
           FlatDistance(path_.corners[corner_], position) < reached) {
        ++corner_;
    }
    return corner_;
}

Vector3 NavMeshAgent::desiredVelocity() const {
    if (!hasPath() || path_.corners.size() < 2) return Vector3::zero();
    const std::size_t next = NextCorner();
    if (next >= path_.corners.size()) return Vector3::zero();
    Vector3 toCorner = path_.corners[next] - transform()->position();
    toCorner.y = 0.0f;
    return toCorner.normalized() * speed;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath() || path_.corners.empty()) return 0.0f;
    const std::size_t next = NextCorner();
    if (next >= path_.corners.size()) return 0.0f;
    // The leg to the next corner ignores height; later legs, between points on the mesh, are
    // measured in 3D.
    float length = FlatDistance(transform()->position(), path_.corners[next]);
    for (std::size_t i = next + 1; i < path_.corners.size(); ++i) {
        length += Vector3::Distance(path_.corners[i - 1], path_.corners[i]);
    }
    return length;
}

}  // namespace engine
