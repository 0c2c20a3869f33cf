#pragma once
#include <cstddef>

#include "engine/ai/NavMesh.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

/// Plans a path over the world's navigation mesh from where its object stands to a destination
/// and says which way to go (`desiredVelocity`). It steers nothing itself: whatever carries the
/// object (a vehicle's driver) follows the desired velocity, so the agent never fights the
/// physics for the pose.
class NavMeshAgent : public Behaviour {
  public:
    float radius = 0.5f;          ///< m
    float speed = 3.5f;           ///< m/s of the desired velocity
    float angularSpeed = 120.0f;  ///< degrees/s
    float acceleration = 8.0f;    ///< m/s²
    float height = 2.0f;          ///< m
    int avoidancePriority = 50;   ///< 0 most important … 99 least

    /// Plans from the agent's position to `target`; false (and no path) when either end is off
    /// the mesh. A reachable part of an unreachable goal still gives a partial path.
    bool SetDestination(const Vector3& target);
    void ResetPath();
    Vector3 destination() const { return destination_; }
    const NavMeshPath& path() const { return path_; }
    bool hasPath() const { return path_.status != NavMeshPathStatus::PathInvalid; }
    /// The agent's position is on (or within a short drop of) the mesh.
    bool isOnNavMesh() const;
    /// Towards the next corner at `speed`; zero without a path or at its end.
    Vector3 desiredVelocity() const;
    /// m along the rest of the path; 0 without one.
    float remainingDistance() const;

  private:
    std::size_t NextCorner() const;

    NavMeshPath path_;
    Vector3 destination_;
    /// First corner not yet reached; corners once reached stay behind even when the agent
    /// moves away from them again.
    mutable std::size_t corner_ = 1;
};

}  // namespace engine
