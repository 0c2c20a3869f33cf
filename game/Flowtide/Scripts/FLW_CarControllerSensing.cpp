// How a traffic car turns its route and what its rays see into raw pedals and steering.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"

using namespace engine;

namespace {
// Also the starting limit in SideRays: with nothing on the right, a hit on the left counts up to
// this distance.
constexpr float kSideRayLength = 10.0f;   ///< m
constexpr float kNearbyDistance = 15.0f;  ///< m
/// Cars a reason to wait is handed back through, more than any street holds between crossings.
constexpr int kLongestQueue = 64;
}  // namespace

// Gas falls as the car nears its desired speed and as it steers. At 30 of 40 km/h with half
// steering it is 0.25 - 0.1 = 0.15. The raw value can become negative when something is close
// ahead.
void FLW_CarController::Throttle() {
    throttleInputRaw = 0.0f;
    if (!currentWaypoint) return;
    const float ratio = desiredSpeed != 0.0f ? Mathf::Clamp01(currentSpeed / desiredSpeed) : 0.0f;
    const float v = (1.0f - ratio) - std::abs(steerInput) / 5.0f;
    float throttle = 0.0f;
    // The floor of 0.1 below 15 km/h keeps a slow car rolling even when steering would use up all
    // its gas.
    if (currentSpeed <= desiredSpeed) throttle = currentSpeed < 15.0f ? std::max(v, 0.1f) : v;
    if (brakeInputRaw > 0.05f || gearShiftingNow) throttle = 0.0f;
    // A hit distance of 0 means that nothing is ahead. Otherwise closeness is subtracted: 5 m of a
    // 20 m reach takes off 0.75.
    if (raycastHitDistance != 0.0f)
        throttle -= 1.0f - std::min(raycastHitDistance / raycastDistance, 1.0f);
    throttleInputRaw = throttle;
}

void FLW_CarController::Brake() {
    if (!currentWaypoint) {
        // Throttle gives no gas without a waypoint, so together they hold a car that has no route.
        brakeInputRaw = 1.0f;
        return;
    }
    float brake = 0.0f;
    // Below 15 km/h neither excess speed nor steering brakes the car; only an obstacle does.
    if (currentSpeed >= 15.0f)
        brake = (currentSpeed > desiredSpeed ? 1.0f : 0.0f) + std::abs(steerInput) / 5.0f;
    // Replaces the braking for speed and steering, it is not added to it. An obstacle at 5 m of a
    // 20 m reach gives 0.75.
    if (raycastHitDistance != 0.0f)
        brake = 1.0f - std::min(raycastHitDistance / raycastDistance, 1.0f);
    brakeInputRaw = brake;
}

// Steers by the angle between the car's heading and the navigator's. Without a navigator the last
// raw value stays; the later early return leaves it at zero, straight ahead.
void FLW_CarController::Steering() {
    const Transform* nav = navigator.get();
    if (!nav) return;
    steerInputRaw = 0.0f;
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // corresponds to about 0.16 degrees.
    if (std::abs(Quaternion::Dot(nav->localRotation(), Quaternion::identity())) > 0.999999f) return;
    const Vector3 forward = transform()->forward();
    const Vector3 wanted = nav->forward();
    // Height is removed from both directions so that a slope is not taken for a turn.
    const float angle = Vector3::SignedAngle(Vector3(forward.x, 0.0f, forward.z),
                                             Vector3(wanted.x, 0.0f, wanted.z), Vector3::up());
    if (std::abs(angle) < 1e-4f) return;
    // 35 degrees off course is full steering, 1.0. Larger angles give more than 1, as the raw
    // value is not limited here.
    steerInputRaw = Mathf::DeltaAngle(0.0f, angle) / 35.0f;
}

// A hit without a collider is reported as the car's own. Callers skip such hits, which is why they
// can use h.collider afterwards without a check of their own.
bool FLW_CarController::IsPartOfThisCar(const RaycastHit& h) const {
    const Collider* collider = h.collider.get();
    return !collider || collider->transform()->IsChildOf(transform());
}

// Casts one ray per call and moves it across the front: left, centre, right. Hits gather in hit
// over the three calls, and the nearest one sets the distance that Throttle and Brake react to,
// along with the vehicle ahead and whether it has a reason to wait.
void FLW_CarController::FrontRays() {
    if (!useRaycasts || useSideRaycasts || crashed) {
        raycastedVehicle = nullptr;
        raycastHitDistance = 0.0f;
        return;
    }
    raycastOrder = raycastOrder >= 1 ? -1 : raycastOrder + 1;
    const float dt = Time::deltaTime();
    // The reach grows with speed but never drops below raycastDistanceOrg. With 20 m, a rate of 3
    // and 50 km/h the target is 3 * 20 * 50 / 100 = 30 m.
    const float target = raycastDistanceRate * raycastDistanceOrg * currentSpeed / 100.0f;
    raycastDistance = std::max(Mathf::Lerp(raycastDistance, target, std::min(5.0f * dt, 1.0f)),
                               raycastDistanceOrg);

    const Transform* self = transform();
    // The ray bends with the steering, so in a curve it looks where the car is going.
    const Vector3 direction =
        Quaternion::AngleAxis(steerInput * steerAngle * 0.9f, Vector3::up()) * self->forward();
    const float side = static_cast<float>(raycastOrder);
    const Vector3 origin = self->TransformPoint({side * 0.85f * bounds.right + raycastOrigin.x,
                                                 raycastOrigin.y, bounds.front + raycastOrigin.z});
    Physics::RaycastNonAlloc(origin, direction, rayHits_, raycastDistance, raycastLayermask,
                             QueryTriggerInteraction::Collide);
    for (const RaycastHit& h : rayHits_) {
        // Each collider is kept once per sweep, with the distance at which it was first seen.
        const bool known = std::any_of(hit.begin(), hit.end(), [&h](const RaycastHit& seen) {
            return seen.collider == h.collider;
        });
        if (!known) hit.push_back(h);
    }

    const RaycastHit* nearest = nullptr;
    for (const RaycastHit& h : hit) {
        if (h.distance >= raycastDistance || IsPartOfThisCar(h)) continue;
        if (!nearest || h.distance < nearest->distance) nearest = &h;
    }

    if (!nearest) {
        // Only the last ray of a sweep may declare the road clear; a single miss on the left or in
        // the centre proves nothing about the rest.
        if (raycastOrder == 1) {
            raycastedVehicle = nullptr;
            stoppedForReason = false;
            raycastHitDistance = 0.0f;
        }
    } else {
        GameObject* object = nearest->collider->gameObject();
        // The first vehicle found is kept until a sweep ends with nothing ahead. The search goes
        // up through the parents because the collider may sit on a child object.
        if (!raycastedVehicle) raycastedVehicle = object->GetComponentInParent<FLW_CarController>();
        raycastHitDistance = object->layer() == ignoreRaycastLayer_ ? 0.0f : nearest->distance;
        const FLW_CarController* ahead = raycastedVehicle.get();
        const bool ownReason =
            (trafficLightLayer_ >= 0 && object->layer() == trafficLightLayer_) ||
            (ahead && (ahead->currentSpeed >= 2.0f || ahead->waitingAtWaypoint > 0.0f));
        // A reason handed back along the queue counts only so far: cars waiting on one another
        // round a ring (a gridlocked crossing) would otherwise keep it for good, and none would
        // ever back out.
        const bool queued =
            !ownReason && ahead && ahead->stoppedForReason && ahead->reasonHops_ < kLongestQueue;
        stoppedForReason = ownReason || queued;
        // Counts how far the reason has travelled: 0 for the car that has its own, 1 for the one
        // behind it, and so on.
        reasonHops_ = queued ? ahead->reasonHops_ + 1 : 0;
    }
    if (raycastOrder == 1) hit.clear();
}

// Looks 5 degrees outwards from both sides and steers away from the nearer obstacle. It overwrites
// steerInputRaw, which Steering also sets, so it takes effect only when it runs after Steering.
void FLW_CarController::SideRays() {
    if (!useSideRaycasts || crashed) return;
    const Transform* self = transform();
    const Vector3 forward = self->forward();

    float rightDistance = kSideRayLength;
    bool rightCounts = false;
    Physics::RaycastNonAlloc(self->TransformPoint({bounds.right, 0.0f, 0.0f}),
                             Quaternion::AngleAxis(5.0f, Vector3::up()) * forward, rayHits_,
                             kSideRayLength, raycastLayermask, QueryTriggerInteraction::Collide);
    for (const RaycastHit& h : rayHits_) {
        if (IsPartOfThisCar(h) || h.collider->gameObject()->layer() == ignoreRaycastLayer_)
            continue;
        if (h.distance < rightDistance) {
            rightDistance = h.distance;
            rightCounts = true;
        }
    }

    bool leftCounts = false;
    Physics::RaycastNonAlloc(self->TransformPoint({bounds.left, 0.0f, 0.0f}),
                             Quaternion::AngleAxis(-5.0f, Vector3::up()) * forward, rayHits_,
                             kSideRayLength, raycastLayermask, QueryTriggerInteraction::Collide);
    for (const RaycastHit& h : rayHits_) {
        // Left counts only when it is nearer than the nearest hit on the right. With the right at
        // 6 m, a left hit at 4 m turns the car right, while one at 8 m leaves it turning left.
        if (!IsPartOfThisCar(h) && h.distance < rightDistance) leftCounts = true;
    }

    if (rightCounts) {
        overtakingTimer = 1.0f;
        steerInputRaw = -1.0f;
    }
    if (leftCounts) {
        overtakingTimer = 1.0f;
        steerInputRaw = 1.0f;
    }
}

// Rebuilds closerVehicles from the manager's coarse list, keeping cars that are within range and
// ahead.
void FLW_CarController::NearbyVehicles() {
    closerVehicles.clear();
    FLW_SceneManager* manager = FLWSceneManager();
    if (!manager) return;
    const Vector3 position = transform()->position();
    const Vector3 forward = transform()->forward();
    manager->VehiclesNear(position, kNearbyDistance, nearbyScratch_);
    for (std::size_t index : nearbyScratch_) {
        // Only the cars that pass are looked at themselves: most in the squares are too far.
        const Vector3 toOther = manager->NearVehiclePosition(index) - position;
        if (toOther.sqrMagnitude() >= kNearbyDistance * kNearbyDistance) continue;
        // Zero or less means beside or behind. A car at exactly the same position has no direction
        // and drops out here as well.
        if (Vector3::Dot(toOther.normalized(), forward) <= 0.0f) continue;
        FLW_CarController* other = manager->allVehicles[index].get();
        // Listed cars are enabled ones: the list drops a car as it is switched off.
        if (other && other != this) closerVehicles.emplace_back(other);
    }
}
