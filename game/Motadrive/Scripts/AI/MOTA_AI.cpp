/*
 * Drives a car by computing steering, throttle, brake and handbrake values and feeding them to the
 * car's input component in place of the player's. In each physics step Navigation turns the wanted
 * velocity of a navigation agent into steering and lets the current mode set the pedals;
 * FixedRaycasts then works out a steering correction for the next step. Update hands the values
 * over, detects a stuck car and picks the nearest target among those OnTriggerStay has collected.
 * While reversingNow is set, the modes leave the pedals alone and Navigation backs the car up.
 */
#include "Motadrive/Scripts/AI/MOTA_AI.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"

#include "Motadrive/Scripts/AI/MOTA_AIBrakeZone.h"
#include "Motadrive/Scripts/AI/MOTA_AIWaypointsContainer.h"
#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Inputs/MOTA_Inputs.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Axle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Input.h"
#include "Motadrive/Scripts/Vehicle/MOTA_WheelCollider.h"

using engine::Mathf;
using engine::Vector3;

namespace {

constexpr int kIgnoreRaycastLayer = 2;

}  // namespace

// Takes the controls away from the player; OnDisable gives them back in the same way.
void MOTA_AI::OnEnable() {
    MOTA_Component::OnEnable();
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    MOTA_Events::Event_OnMOTAAISpawned(hub);
    if (MOTA_Input* input = hub->Inputs()) input->overridePlayerInputs = true;
    hub->externalControl = true;
}

void MOTA_AI::OnDisable() {
    MOTA_Component::OnDisable();
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    MOTA_Events::Event_OnMOTAAIDestroyed(hub);
    if (MOTA_Input* input = hub->Inputs()) input->overridePlayerInputs = false;
    hub->externalControl = false;
}

void MOTA_AI::Start() {
    if (!waypointsContainer) {
        waypointsContainer = engine::Object::FindObjectOfType<MOTA_AIWaypointsContainer>(true);
    }
    // FeedMOTA does nothing until this object exists; afterwards it is refilled each frame instead
    // of being allocated anew.
    feed_ = std::make_shared<MOTA_Inputs>();
    hits_.reserve(16);
    // The agent sits on a child object and serves as a path finder: the car does not follow it,
    // but steers by its desired velocity.
    engine::GameObject* navigatorObject = engine::GameObject::Create("Navigator", transform());
    auto* agent = navigatorObject->AddComponent<engine::NavMeshAgent>();
    agent->radius = 1.0f;
    agent->speed = 2.0f;
    agent->angularSpeed = 250.0f;
    agent->acceleration = 20.0f;
    agent->height = 1.0f;
    agent->avoidancePriority = 0;
    navigator = agent;
    auto* sphere = gameObject()->AddComponent<engine::SphereCollider>();
    sphere->SetIsTrigger(true);
    // A starting value; the active mode sets its own radius in each physics step.
    sphere->SetRadius(10.0f);
    detector = sphere;
    gameObject()->SetLayer(kIgnoreRaycastLayer);
}

// Clears the obstacle, stuck and input state. Progress along the route (waypoint index, lap) and
// the collected targets are kept.
void MOTA_AI::Reload() {
    obstacle = nullptr;
    resetTime = 0.0f;
    reversingNow = false;
    raycasting = false;
    rayInput = 0.0f;
    steerInput = throttleInput = brakeInput = handbrakeInput = 0.0f;
}

// When a mode calls this, the rest of Navigation still runs, so steering is worked out again and a
// reversal in progress still sets the pedals.
void MOTA_AI::Stop() {
    steerInput = throttleInput = brakeInput = 0.0f;
    handbrakeInput = 1.0f;
}

void MOTA_AI::EnteredBrakeZone(MOTA_AIBrakeZone* zone) {
    brakeZone = zone;
}

void MOTA_AI::ExitedBrakeZone() {
    brakeZone = nullptr;
}

// How far the front axle lies ahead of the car's origin, in the car's own space; 0 if the left
// front wheel can't be found.
float MOTA_AI::FrontWheelZ() {
    MOTA_CarController* hub = CarController();
    MOTA_Axle* front = hub ? hub->FrontAxle() : nullptr;
    if (!front || !front->leftWheelCollider) return 0.0f;
    return hub->transform()
        ->InverseTransformPoint(front->leftWheelCollider->transform()->position())
        .z;
}

void MOTA_AI::Update() {
    MOTA_CarController* hub = CarController();
    if (!hub) return;
    if (!hub->canControl) {
        steerInput = throttleInput = brakeInput = handbrakeInput = 0.0f;
        return;
    }
    // The agent moves by itself, so it is put back on the front axle each frame and its path keeps
    // starting at the car.
    if (navigator) navigator->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, FrontWheelZ()));
    FeedMOTA();
    CheckReset();
    CheckTargets();
}

void MOTA_AI::FixedUpdate() {
    if (!CarController()) return;
    // Runs before the rays, so the steering uses the rayInput of the previous physics step.
    Navigation();
    if (useRaycasts) FixedRaycasts();
}

void MOTA_AI::OnTriggerStay(engine::Collider* other) {
    if (!isActiveAndEnabled() || !other || other->isTrigger()) return;
    // The root stands for the whole vehicle, so a car with several colliders is listed once.
    // Targets are taken off the list in CheckTargets, not here.
    engine::GameObject* root = other->transform()->root()->gameObject();
    if (root->tag() != targetTag) return;
    for (const auto& known : targetsInZone) {
        if (known.get() == root) return;
    }
    targetsInZone.push_back(root);
}

void MOTA_AI::FeedMOTA() {
    MOTA_Input* input = CarController()->Inputs();
    if (!input || !feed_) return;
    *feed_ = MOTA_Inputs(throttleInput, brakeInput, steerInput, handbrakeInput, 0.0f, 0.0f,
                         engine::Vector2::zero());
    input->inputs = feed_;
    // Set again each frame in case something has cleared it since OnEnable.
    input->overridePlayerInputs = true;
}

void MOTA_AI::CheckReset() {
    MOTA_CarController* hub = CarController();
    // Close to its target a following car is meant to stand still, so this must not count as being
    // stuck.
    if (navigationMode == NavigationMode::FollowTarget && navigator &&
        GetPathLength(navigator->path()) < static_cast<float>(stopFollowDistance)) {
        resetTime = 0.0f;
        reversingNow = false;
        return;
    }
    const float speed = std::abs(hub->speed);
    // After 2 s at a speed of 5 or less the car starts to reverse, and it stops reversing when the
    // timer reaches 4 s or the speed reaches 25. Between 5 and 25 the timer keeps its value, so
    // several short halts add up.
    if (speed <= 5.0f) {
        resetTime += engine::Time::deltaTime();
        if (resetTime >= 2.0f) reversingNow = true;
    }
    if (resetTime >= 4.0f || speed >= 25.0f) {
        resetTime = 0.0f;
        reversingNow = false;
    }
}

void MOTA_AI::CheckTargets() {
    const Vector3 here = transform()->position();
    const float range = static_cast<float>(startChaseDistance);
    // Removing dead, inactive and distant targets first lets the loop below use each entry without
    // a check.
    std::erase_if(targetsInZone, [&](const engine::Ref<engine::GameObject>& t) {
        return !t || !t->activeInHierarchy() ||
               Vector3::Distance(t->transform()->position(), here) > range;
    });
    targetChase = nullptr;
    float best = 0.0f;
    for (const auto& t : targetsInZone) {
        const float d = (t->transform()->position() - here).sqrMagnitude();
        // The first candidate is taken whatever its distance, as best has no meaning until then.
        if (!targetChase || d < best) {
            targetChase = t;
            best = d;
        }
    }
}

// Returns 1 up to 90 % of maximumSpeed and then falls evenly to 0: with a maximum of 100, a speed
// of 80 gives 1, 95 gives 0.5 and 100 gives 0.
float MOTA_AI::SpeedLimitFactor(float speed) const {
    if (!limitSpeed) return 1.0f;
    return Mathf::Clamp01(10.0f - 10.0f * Mathf::Clamp01(speed / maximumSpeed));
}

void MOTA_AI::FollowWaypoints(float speed, float steer) {
    // This mode needs no targets, so the detector is shrunk to nothing.
    if (detector) detector->SetRadius(0.0f);
    if (!waypointsContainer) {
        engine::Debug::LogError("Waypoints Container Couldn't Found!");
        Stop();
        return;
    }
    auto& waypoints = waypointsContainer->waypoints;
    if (waypoints.empty()) {
        engine::Debug::LogError("Waypoints Container Doesn't Have Any Waypoints!");
        Stop();
        return;
    }
    if (stopAfterLap && lap >= stopLap) {
        Stop();
        return;
    }
    // Brings the index back into range if it was set wrongly or the list has become shorter.
    if (currentWaypointIndex < 0 || currentWaypointIndex >= static_cast<int>(waypoints.size())) {
        currentWaypointIndex = 0;
    }
    MOTA_Waypoint* w = waypoints[static_cast<std::size_t>(currentWaypointIndex)].get();
    if (!w) {
        engine::Debug::LogError("Waypoints Container holds a destroyed waypoint; skipped");
        currentWaypointIndex = (currentWaypointIndex + 1) % static_cast<int>(waypoints.size());
        Stop();
        return;
    }
    const Vector3 target = w->transform()->position();
    const float dist = Vector3::Distance(transform()->position(), target);
    if (navigator) navigator->SetDestination(target);
    // Moving on changes the index but not w or dist: the pedals below still obey the waypoint just
    // passed, and the agent gets the new one in the next step.
    if (dist != 0.0f && dist < static_cast<float>(nextWaypointPassDistance)) {
        ++currentWaypointIndex;
        ++totalWaypointsPassed;
        if (currentWaypointIndex >= static_cast<int>(waypoints.size())) {
            currentWaypointIndex = 0;
            ++lap;
        }
    }
    // Placed after the waypoint handling, so a car that is backing up can still pass a waypoint.
    if (reversingNow) return;
    const float absSpeed = std::abs(speed);
    // The zone in which targetSpeed applies grows with speed: with a pass distance of 20 it
    // reaches 40 at speed 60, but 10 at speed 15.
    const bool near = dist < (absSpeed / 30.0f) * static_cast<float>(nextWaypointPassDistance);
    // Throttle fades over the last unit below targetSpeed and the brake builds up over the first
    // unit above it: for a target of 40, speed 39.5 gives half throttle and 41 or more gives full
    // brake.
    throttleInput = near ? Mathf::Clamp01(w->targetSpeed - absSpeed) : 1.0f;
    throttleInput *= SpeedLimitFactor(speed);
    brakeInput = near ? Mathf::Clamp01(absSpeed - w->targetSpeed) : 0.0f;
    handbrakeInput = 0.0f;
    if (speed > 10.0f) {
        throttleInput -= std::abs(steer) / 3.0f;
        brakeInput += std::abs(steer) / 3.0f;
    }
}

// Heads for the target without slowing down as it gets near; the brake is used in bends above a
// speed of 30.
void MOTA_AI::Chase(float speed, float steer) {
    if (detector) detector->SetRadius(static_cast<float>(startChaseDistance));
    if (!targetChase) {
        Stop();
        return;
    }
    if (navigator && navigator->isOnNavMesh()) {
        navigator->SetDestination(targetChase->transform()->position());
    }
    if (reversingNow) return;
    const float absSpeed = std::abs(speed);
    throttleInput = SpeedLimitFactor(absSpeed);
    brakeInput = 0.0f;
    handbrakeInput = 0.0f;
    if (speed > 30.0f) {
        throttleInput -= std::abs(steer) / 3.0f;
        brakeInput += std::abs(steer) / 3.0f;
    }
}

void MOTA_AI::Follow(float speed, float steer) {
    if (detector) detector->SetRadius(static_cast<float>(startFollowDistance));
    if (!targetChase) {
        Stop();
        return;
    }
    if (navigator && navigator->isOnNavMesh()) {
        navigator->SetDestination(targetChase->transform()->position());
    }
    const float p = navigator ? GetPathLength(navigator->path()) : 0.0f;
    const float absSpeed = std::abs(speed);
    const float s = Mathf::Clamp01(absSpeed / 50.0f);
    const float keep = static_cast<float>(stopFollowDistance);
    // The distance at which slowing may begin grows from keep at standstill to five times keep at
    // speed 50 and above. With keep at 10, a speed of 25 gives 30.
    const bool close = p < (4.0f * s + 1.0f) * keep;
    if (reversingNow) return;
    // With keep at 10 and a path of 9, throttle is 0.4 and brake 0.5; at 8 they are -0.2 and 1.
    // The wide ranges make the change from driving to braking happen just inside keep.
    throttleInput = close ? Mathf::Lerp(-5.0f, 1.0f, p / keep) : 1.0f;
    throttleInput *= SpeedLimitFactor(absSpeed);
    brakeInput = close ? Mathf::Lerp(5.0f, 0.0f, p / keep) : 0.0f;
    handbrakeInput = 0.0f;
    if (absSpeed > 30.0f) {
        throttleInput -= std::abs(steer) / 3.0f;
        brakeInput += std::abs(steer) / 3.0f;
    }
    if (throttleInput < 0.05f) throttleInput = 0.0f;
    if (brakeInput < 0.05f) brakeInput = 0.0f;
}

// Relies on FixedUpdate having checked the controller. The order matters: the mode sets raw
// pedals, then they are limited, and reversing and the brake zone override them last.
void MOTA_AI::Navigation() {
    MOTA_CarController* hub = CarController();
    const float speed = hub->speed;
    const Vector3 d = navigator
                          ? transform()->InverseTransformDirection(navigator->desiredVelocity())
                          : Vector3::zero();
    // Sideways velocity in the car's own space becomes steering: 0.4 gives half lock, and 0.8 or
    // more gives full lock.
    const float steer = Mathf::Clamp(d.x * 1.25f, -1.0f, 1.0f);
    switch (navigationMode) {
        case NavigationMode::FollowWaypoints:
            FollowWaypoints(speed, steer);
            break;
        case NavigationMode::ChaseTarget:
            Chase(speed, steer);
            break;
        case NavigationMode::FollowTarget:
            Follow(speed, steer);
            break;
        case NavigationMode::Off:
            break;
    }
    // A strong correction from the rays replaces the path steering; a weaker one is added to it.
    const float target = ignoreWaypointNow ? rayInput : steer + rayInput;
    // Smoothed steering changes by at most 3 per second, so going from centre to full lock takes a
    // third of a second.
    steerInput = smoothedSteer
                     ? Mathf::MoveTowards(steerInput, target, engine::Time::deltaTime() * 3.0f)
                     : target;
    steerInput = Mathf::Clamp(steerInput, -1.0f, 1.0f) * static_cast<float>(hub->direction);
    // Braking takes three times its value off the throttle. In a fast bend with steer at 0.5, a
    // mode gives throttle 0.83 and brake 0.17, which leaves a throttle of 0.33.
    throttleInput = Mathf::Clamp01(throttleInput - 3.0f * brakeInput);
    brakeInput = Mathf::Clamp01(brakeInput);
    handbrakeInput = Mathf::Clamp01(handbrakeInput);
    if (!reversingNow) {
        // The reversing branch below uses the brake pedal to back up, so a slow car that wants to
        // stand holds itself with the handbrake instead.
        if (speed < 5.0f && brakeInput >= 0.5f) {
            brakeInput = 0.0f;
            handbrakeInput = 1.0f;
        }
    } else {
        throttleInput = 0.0f;
        brakeInput = 1.0f;
        handbrakeInput = 0.0f;
    }
    // Comes after the reversing branch and so has the last word on throttle and brake.
    if (brakeZone && speed > brakeZone->targetSpeed) {
        throttleInput = 0.0f;
        brakeInput = 1.0f;
    }
    // Dropped after the throttle was reduced, so a brake of 0.1 still takes 0.3 off the throttle
    // although the brakes stay off.
    if (brakeInput < 0.15f) brakeInput = 0.0f;
}

void MOTA_AI::FixedRaycasts() {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    if (!physics) return;
    const int outer = static_cast<int>(std::floor(raycastAngle));
    const int inner = static_cast<int>(std::floor(raycastAngle / 3.0f));
    // A raycastAngle of 30 gives rays at 0, 10, 30, -30 and -10 degrees.
    const int angles[5] = {0, inner, outer, -outer, -inner};
    engine::Transform* self = transform();
    const Vector3 origin = self->position() + self->forward() * FrontWheelZ();
    // The vehicle's own body and wheels are no obstacles: compare with the vehicle's root.
    engine::Transform* ownRoot = self->root();
    // The five rays add up their corrections, so the sum starts from zero in each step.
    rayInput = 0.0f;
    bool anyHit = false;
    for (int a : angles) {
        const Vector3 direction =
            engine::Quaternion::AngleAxis(static_cast<float>(a), self->up()) * self->forward();
        physics->RaycastAll(origin, direction, hits_, raycastLength, obstacleLayers,
                            engine::QueryTriggerInteraction::Collide);
        for (const engine::RaycastHit& hit : hits_) {
            engine::Collider* collider = hit.collider.get();
            if (!collider || collider->isTrigger()) continue;
            engine::Transform* hitRoot = collider->transform()->root();
            if (hitRoot == ownRoot) continue;
            // The car being chased is no obstacle, otherwise the rays would steer away from it.
            if (navigationMode == NavigationMode::ChaseTarget && targetChase &&
                hitRoot == targetChase->transform()->root()) {
                continue;
            }
            obstacle = collider->gameObject();
            anyHit = true;
            // The straight ray reports an obstacle but has no side to steer to, so it adds
            // nothing.
            if (a != 0) {
                // Steers away from the side that was hit, more strongly the nearer the hit: with a
                // length of 20, a hit at 5 on a positive angle adds -0.75. Equal hits on both
                // sides cancel out.
                rayInput -= static_cast<float>((a > 0) - (a < 0)) *
                            (1.0f - Mathf::Clamp01(hit.distance / raycastLength));
            }
            break;  // the nearest counted hit of this ray
        }
    }
    raycasting = anyHit;
    rayInput = Mathf::Clamp(rayInput, -1.0f, 1.0f);
    // Above 0.5, Navigation drops the path steering: the -0.75 of a single near hit is enough,
    // while one at half the ray length gives exactly 0.5 and is not.
    ignoreWaypointNow = raycasting && std::abs(rayInput) > 0.5f;
}
