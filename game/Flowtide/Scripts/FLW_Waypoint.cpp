/*
 * Derives a waypoint's lane, distances, turning angles and advised speeds from its authored links.
 * UpdateWaypoint must run again after a waypoint is moved or relinked, because the results are
 * stored and not followed up.
 */
#include "Flowtide/Scripts/FLW_Waypoint.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Flowtide/Scripts/FLW_Lane.h"

using namespace engine;

namespace {

/// Unsigned degrees between the waypoint's heading and the way to `target`; 0 without one.
float AngleTo(const Transform* self, const FLW_Waypoint* target) {
    if (!target) return 0.0f;
    const Vector3 forward = self->forward();
    const Vector3 toTarget = target->transform()->position() - self->position();
    // A vector of zero length has no direction, so two waypoints on the same spot count as
    // straight ahead.
    if (forward.sqrMagnitude() == 0.0f || toTarget.sqrMagnitude() == 0.0f) return 0.0f;
    return Vector3::Angle(forward, toTarget);
}

// Returns 0 for a missing link as well as for two points on one spot.
float DistanceTo(const Transform* self, const FLW_Waypoint* target) {
    return target ? Vector3::Distance(self->position(), target->transform()->position()) : 0.0f;
}

/// A straight continuation keeps the full speed, a right angle halves it, a reversal stops.
float SpeedFor(float targetSpeed, float angle) {
    return targetSpeed * (1.0f - std::min(angle / 180.0f, 1.0f));
}

}  // namespace

void FLW_Waypoint::UpdateWaypoint() {
    connectedLane = gameObject()->GetComponentInParent<FLW_Lane>(true);
    const Transform* self = transform();
    distanceToNextWaypoint = DistanceTo(self, nextWaypoint.get());
    distanceToInterConnectionWaypoint = DistanceTo(self, interConnectionWaypoint.get());
    angleToNextWaypoint = AngleTo(self, nextWaypoint.get());
    angleToInterConnectionWaypoint = AngleTo(self, interConnectionWaypoint.get());
    // Needs the angles set just above: a target speed of 80 with a 45 degree turn gives 60.
    desiredSpeedForNextWaypoint = SpeedFor(targetSpeed, angleToNextWaypoint);
    desiredSpeedForInterConnectionWaypoint = SpeedFor(targetSpeed, angleToInterConnectionWaypoint);
}
