/*
 * Moves a traffic car along linked waypoints and manages its life from spawn to despawn. Update
 * turns raw pedal and steering requests into the actual inputs, then picks the aim point, the
 * desired speed and the next waypoint; FixedUpdate measures the speed before the drivetrain and
 * ray steps. Both share the input fields, currentSpeed and the timers. A car that stands too long
 * starts a reverse, which locks Inputs until its timer runs out and hands over to overtaking.
 * Awake has to come first, since it creates the navigator objects and the projector.
 */
#include "Flowtide/Scripts/FLW_CarController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"

#include "Flowtide/Scripts/FLW.h"
#include "Flowtide/Scripts/FLW_Lane.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_Waypoint.h"

using namespace engine;

namespace {
constexpr float kReverseTime = 1.0f;  ///< s of backing up before overtaking
}

// Looks the body up on first use and keeps it, so callers need not wait for Awake; null when the
// object has none.
Rigidbody* FLW_CarController::Rigid() {
    if (!rigid) rigid = gameObject()->GetComponent<Rigidbody>();
    return rigid.get();
}

FLW_Lane* FLW_CarController::CurrentLane() const {
    const FLW_Waypoint* waypoint = currentWaypoint.get();
    return waypoint ? waypoint->connectedLane.get() : nullptr;
}

FLW_Lane* FLW_CarController::NextLane() const {
    const FLW_Waypoint* waypoint = nextWaypoint.get();
    return waypoint ? waypoint->connectedLane.get() : nullptr;
}

void FLW_CarController::Awake() {
    carController = this;
    Rigidbody* body = Rigid();
    if (!body) Debug::LogError(gameObject()->name + ": a traffic car needs a rigid body");
    if (body && COM) body->SetCenterOfMass(transform()->InverseTransformPoint(COM->position()));
    // The configured distance is copied here, so a value set in raycastDistanceOrg itself is
    // overwritten.
    raycastDistanceOrg = raycastDistance;

    GameObject* navigatorObject = GameObject::Create("Navigator", transform());
    navigatorObject->transform()->SetLocalPositionAndRotation(Vector3::zero(),
                                                              Quaternion::identity());
    navigator = navigatorObject->transform();
    GameObject* pointObject = GameObject::Create("NavigatorPoint", transform());
    pointObject->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    navigatorPoint = pointObject->transform();

    GameObject* projector = GameObject::Create("Projector", transform());
    projector->transform()->SetLocalPositionAndRotation({0.0f, 0.0f, bounds.front},
                                                        Quaternion::identity());
    // Default bounds of 1 right and 0.5 up give a scale of 2 by 1. Depth keeps scale 1, so
    // SizeProjector can set the box length directly in metres.
    projector->transform()->SetLocalScale({2.0f * bounds.right, 2.0f * bounds.up, 1.0f});
    auto* box = projector->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({1.0f, 1.0f, 0.0f});
    projection = box;

    CreateSoundSources();

    if (!wheels.empty() && wheels[0].wheelCollider)
        wheels[0].wheelCollider->ConfigureVehicleSubsteps(5.0f, 9, 6);

    ignoreRaycastLayer_ = LayerMask::NameToLayer("Ignore Raycast");
    trafficLightLayer_ = LayerMask::NameToLayer("FLW_TrafficLight");
    // Everything a drive touches is sized now, so a pooled car allocates nothing once out.
    hit.reserve(32);
    rayHits_.reserve(16);
    closerVehicles.reserve(16);
    nearbyScratch_.reserve(64);
    FindTargetSpeed();
    PrepareLamps();
}

void FLW_CarController::OnEnable() {
    OnTrafficSpawned.Invoke(this);
    // The offset is added to the current position on each enable, so a pooled car has to be placed
    // anew before it is switched on.
    transform()->SetPosition(transform()->position() + spawnPositionOffset);
    // A waypoint set before enabling wins; only a car without one searches the scene.
    if (!currentWaypoint) FindClosest();
    ResetVehicle();
    if (!paints.empty()) PaintBody();
    outputEvent_OnEnable.Invoke(&outputOnEnable);
}

void FLW_CarController::OnDisable() {
    // Listeners run before the reset below and still see the car's driving state.
    OnTrafficDeSpawned.Invoke(this);
    // A shift or reverse cut short by the switch-off ends here; a car recycled mid-reverse
    // would otherwise keep ignoring its inputs and never drive again.
    shiftTimeLeft_ = 0.0f;
    if (reversing_) {
        reversing_ = false;
        reverseTimeLeft_ = 0.0f;
        ignoreInputs = false;
        direction = 1;
    }
    ResetVehicle();
    outputEvent_OnDisable.Invoke(&outputOnDisable);
}

void FLW_CarController::OnCollisionEnter(const Collision& collision) {
    outputEvent_OnCollision.Invoke(&outputOnCollision);
    if (canCrash && collision.relativeVelocity.magnitude() >= crashImpact) {
        crashed = true;
        // A further hard hit restarts this countdown. The default of 0 leaves the crashed car
        // where it is, as CrashAndUpsideDown only counts down from values above 0.
        m_disableAfterCrash = disableAfterCrash;
    }
}

// Both references name the same waypoint, so the first PassWaypoint leaves it current and only
// loads its successor into nextWaypoint; the second one moves on.
void FLW_CarController::SetWaypoint(FLW_Waypoint* waypoint) {
    currentWaypoint = waypoint;
    nextWaypoint = waypoint;
}

// Compares squared distances, which keep the same order without a square root; on a tie the
// earlier entry stays. Without any waypoint all three references become null and Navigation sets
// the desired speed to 0.
void FLW_CarController::FindClosest() {
    FLW_SceneManager* manager = FLWSceneManager();
    FLW_Waypoint* closest = nullptr;
    float best = 0.0f;
    const Vector3 position = transform()->position();
    if (manager) {
        for (const Ref<FLW_Waypoint>& entry : manager->allWaypoints) {
            FLW_Waypoint* waypoint = entry.get();
            if (!waypoint) continue;
            const float distance = (waypoint->transform()->position() - position).sqrMagnitude();
            if (!closest || distance < best) {
                closest = waypoint;
                best = distance;
            }
        }
    }
    currentWaypoint = closest;
    nextWaypoint = closest;
    pastWaypoint = closest ? closest->previousWaypoint.get() : nullptr;
}

// Inputs runs first, so a stopNow set by Navigation reaches the pedals on the following frame.
// StuckCheck comes after Navigation because it reads the stopNow and passingObstacle written
// there.
void FLW_CarController::Update() {
    Inputs();
    Navigation();
    WheelAlign();
    LightsStep();
    LevelOfDetail();
    NearbyVehicles();
    Sounds();
    StuckCheck();
    CrashAndUpsideDown();
    ReverseAndShiftTimers();
}

void FLW_CarController::FixedUpdate() {
    // Converts m/s to km/h, so 10 m/s reads 36; without a body the last value stays.
    if (Rigidbody* body = Rigid()) currentSpeed = body->velocity().magnitude() * 3.6f;
    Throttle();
    Brake();
    EngineStep();
    Clutch();
    Gearbox();
    Steering();
    FrontRays();
    SideRays();
    WheelColliders();
}

void FLW_CarController::Inputs() {
    // While ignoreInputs is set, the values Reverse wrote pass through with nothing but the clamps
    // below applied.
    if (!ignoreInputs) {
        if (crashed) {
            throttleInput = 0.0f;
            brakeInput = 1.0f;
        } else {
            const float dt = Time::deltaTime();
            if (smoothInputs) {
                // The rates are per second: throttle goes from 0 to 1 in 0.2 s, brake and steering
                // in 0.1 s.
                throttleInput = Mathf::MoveTowards(throttleInput, throttleInputRaw, 5.0f * dt);
                brakeInput = Mathf::MoveTowards(brakeInput, brakeInputRaw, 10.0f * dt);
                steerInput = Mathf::MoveTowards(steerInput, steerInputRaw, 10.0f * dt);
            } else {
                throttleInput = throttleInputRaw;
                brakeInput = brakeInputRaw;
                steerInput = steerInputRaw;
            }
            // Applied after the smoothing, so a wait at a waypoint brakes fully at once.
            if (stopNow) {
                throttleInput = 0.0f;
                brakeInput = 1.0f;
            }
        }
    }
    throttleInput = Mathf::Clamp01(throttleInput);
    brakeInput = Mathf::Clamp01(brakeInput);
    throttleInputRaw = Mathf::Clamp01(throttleInputRaw);
    brakeInputRaw = Mathf::Clamp01(brakeInputRaw);
    steerInput = Mathf::Clamp(steerInput, -1.0f, 1.0f);
    steerInputRaw = Mathf::Clamp(steerInputRaw, -1.0f, 1.0f);
}

void FLW_CarController::Navigation() {
    Transform* self = transform();
    Transform* nav = navigator.get();
    Transform* point = navigatorPoint.get();
    if (!nav || !point) return;

    // A crashed car keeps currentWaypoint but loses the next and past ones.
    if (crashed || !currentWaypoint) {
        nav->SetLocalRotation(Quaternion::identity());
        point->SetPosition(self->position());
        nextWaypoint = nullptr;
        pastWaypoint = nullptr;
        desiredSpeed = 0.0f;
        useSideRaycasts = false;
        passingObstacle = reversing_;
        willTurnLeft = false;
        willTurnRight = false;
        SizeProjector();
        return;
    }

    const float dt = Time::deltaTime();
    // A running reverse counts as passing, so the stuck check never restarts it.
    passingObstacle = overtakingTimer > 0.0f || reversing_;
    useSideRaycasts = overtakingTimer > 0.0f;
    overtakingTimer = std::max(0.0f, overtakingTimer - dt);
    // Read before the timer is reduced, so a wait shorter than one frame still sets the flag once.
    stopNow = waitingAtWaypoint > 0.0f;
    waitingAtWaypoint = std::max(0.0f, waitingAtWaypoint - dt);

    const Vector3 carPosition = self->position();
    FLW_Waypoint* current = currentWaypoint.get();
    if (FLW_Waypoint* past = pastWaypoint.get()) {
        const Vector3 from = past->transform()->position();
        const Vector3 to = current->transform()->position();
        const Vector3 d = (to - from).normalized();
        // Projects the car onto the line between the two waypoints, then moves ahead with speed.
        // With waypoints at z 0 and 100 and the car at x 3, z 20 doing 40 km/h, the projection is
        // x 0, z 20 and the lead (40 + 10) * 0.125 = 6.25, so the point lies at z 26.25.
        Vector3 look = to + d * Vector3::Dot(carPosition - to, d);
        look += d * ((currentSpeed + 10.0f) * lookAhead);
        // Min and Max make the limits valid whichever way the segment runs. Near its end the point
        // comes to rest on the current waypoint, which triggers the radius test below.
        const Vector3 lo = Vector3::Min(from, to);
        const Vector3 hi = Vector3::Max(from, to);
        look = {Mathf::Clamp(look.x, lo.x, hi.x), Mathf::Clamp(look.y, lo.y, hi.y),
                Mathf::Clamp(look.z, lo.z, hi.z)};
        point->SetPosition(look);
    } else {
        // Without a past waypoint there is no segment to follow, so the point stays on the car and
        // the aim goes straight to the waypoint.
        point->SetPosition(carPosition);
    }
    const Vector3 aim = pastWaypoint ? point->position() : current->transform()->position();
    Vector3 flat = aim - nav->position();
    // Dropping the height makes the navigator turn about the vertical only; a zero vector has no
    // direction, so the old rotation is then kept.
    flat.y = 0.0f;
    if (flat.sqrMagnitude() > 0.0f) nav->SetRotation(Quaternion::LookRotation(flat));

    // Once there is a past waypoint, the look-ahead point is tested rather than the car, so a
    // faster car passes its waypoints earlier.
    if (Vector3::Distance(point->position(), current->transform()->position()) <= current->radius)
        PassWaypoint();
    if (FLW_Waypoint* remaining = currentWaypoint.get()) {
        const Vector3 toIt = remaining->transform()->position() - carPosition;
        // Catches a waypoint the car has missed: closer than 10 m but behind it. This may pass a
        // second waypoint in the same frame.
        if (toIt.magnitude() < 10.0f && Vector3::Dot(toIt.normalized(), self->forward()) < 0.0f)
            PassWaypoint();
    }
    // Read again because PassWaypoint may have replaced it. At the end of the route it is null,
    // and the next frame's early branch sets the desired speed to 0.
    current = currentWaypoint.get();
    if (!current) return;

    float speed = interconnecting ? current->desiredSpeedForInterConnectionWaypoint
                                  : current->desiredSpeedForNextWaypoint;
    const float toCurrent = Vector3::Distance(point->position(), current->transform()->position());
    if (toCurrent < 60.0f) {
        // The factor falls from 1.25 at 60 m through 1.0 at 30 m to 0.75 at the waypoint: a speed
        // of 50 becomes 62.5, 50 and 37.5 km/h.
        if (speed != 0.0f) speed *= std::min(toCurrent / 60.0f, 1.0f) * 0.5f + 0.75f;
        desiredSpeed = speed;
    } else {
        desiredSpeed = maximumSpeed;
    }

    if (FLW_Waypoint* next = nextWaypoint.get()) {
        const float a = AngleDir(self->forward(), next->transform()->forward(), Vector3::up());
        willTurnRight = a >= 0.5f;
        willTurnLeft = !willTurnRight && a <= -0.5f;
    } else {
        willTurnLeft = false;
        willTurnRight = false;
    }
    // From 40 m outwards both flags are cleared, so a distant bend does not count as a turn yet.
    if (Vector3::Distance(carPosition, current->transform()->position()) >= 40.0f) {
        willTurnLeft = false;
        willTurnRight = false;
    }
    SizeProjector();
}

void FLW_CarController::SizeProjector() {
    BoxCollider* box = projection.get();
    if (!box) return;
    // Whole metres: a new length rebuilds the trigger's shape, so it changes in 4 km/h bands.
    const float length = std::round(currentSpeed * 0.25f);
    if (box->size().z != length) {
        box->SetSize({box->size().x, box->size().y, length});
        // Half the length keeps the near face at the front bound while the box grows forwards: 60
        // km/h gives 15 m, centred at 7.5.
        box->SetCenter({0.0f, 0.0f, length * 0.5f});
    }
    const Quaternion turn = Quaternion::Euler(0.0f, steerAngle * steerInput, 0.0f);
    if (box->transform()->localRotation() != turn) box->transform()->SetLocalRotation(turn);
}

// Shifts the references by one, next to current to past, then chooses a new next from the waypoint
// that has become current.
void FLW_CarController::PassWaypoint() {
    FLW_Waypoint* passed = currentWaypoint.get();
    if (!passed) return;
    // A waypoint without a wait leaves one that is already running untouched.
    if (passed->wait > 0.0f) waitingAtWaypoint = passed->wait;
    pastWaypoint = passed;
    currentWaypoint = nextWaypoint;
    FLW_Waypoint* current = currentWaypoint.get();
    // The random draw happens only where the new current waypoint has a turn-off. Navigation also
    // reads the result to choose which of the two desired speeds applies.
    interconnecting = current && current->interConnectionWaypoint && Random::Range(0, 3) == 1;
    if (!current) return;

    FLW_Waypoint* turnOff = current->interConnectionWaypoint.get();
    const bool turnOffAllowed =
        turnOff && FLW::EqualVehicleType(vehicleType, turnOff->connectedLane.get());
    if (interconnecting) {
        // A drawn turn-off whose lane is missing or excludes this vehicle type gives way to the
        // ordinary next waypoint.
        nextWaypoint = turnOffAllowed ? turnOff : current->nextWaypoint.get();
    } else if (current->nextWaypoint) {
        nextWaypoint = current->nextWaypoint;
    } else {
        // The end of a lane: only a turn-off meant for this kind of car is taken.
        nextWaypoint = turnOffAllowed ? turnOff : nullptr;
    }
}

void FLW_CarController::StuckCheck() {
    if (crashed) return;
    if (!canTakeover || stopNow) {
        stoppedTime = 0.0f;
    } else if (currentSpeed <= 2.0f) {
        // A known reason pauses the count without clearing it: after 2 s of standing and a pause,
        // 1 s more reaches the default 3 s.
        if (!stoppedForReason) stoppedTime += Time::deltaTime();
    } else {
        stoppedTime = 0.0f;
    }
    // stoppedTime is not cleared here; passingObstacle holds off a repeat during the reverse and
    // the overtaking that follows.
    if (stoppedTime >= timeNeededToTakeover && !passingObstacle) Reverse();
}

void FLW_CarController::Reverse() {
    if (reversing_) return;
    reversing_ = true;
    reverseTimeLeft_ = kReverseTime;
    passingObstacle = true;
    // Without this the next Inputs would overwrite the fixed pedals and steering below.
    // ReverseAndShiftTimers or OnDisable gives control back.
    ignoreInputs = true;
    direction = -1;
    throttleInput = 1.0f;
    brakeInput = 0.0f;
    steerInput = 1.0f;
}

void FLW_CarController::CrashAndUpsideDown() {
    const float dt = Time::deltaTime();
    if (m_disableAfterCrash > 0.0f) {
        m_disableAfterCrash -= dt;
        if (m_disableAfterCrash < 0.0f) {
            m_disableAfterCrash = 0.0f;
            gameObject()->SetActive(false);
            return;
        }
    }
    if (!checkUpsideDown) return;
    // The product is -1 upright, 0 on the side and 1 on the roof, so the limit is a tilt of about
    // 84 degrees.
    if (Vector3::Dot(transform()->up(), Vector3::down()) > -0.1f) {
        m_checkUpsideDown += dt;
        if (m_checkUpsideDown >= 3.0f) {
            m_checkUpsideDown = 0.0f;
            // Read before the rotation is cleared, as it gives the righted car its heading back.
            const Vector3 forward = transform()->forward();
            transform()->SetRotation(Quaternion::identity());
            transform()->SetForward(forward);
        }
    }
}

void FLW_CarController::ReverseAndShiftTimers() {
    const float dt = Time::deltaTime();
    if (reversing_) {
        reverseTimeLeft_ -= dt;
        if (reverseTimeLeft_ <= 0.0f) {
            reversing_ = false;
            ignoreInputs = false;
            // Makes the next Navigation keep passingObstacle set and switch on the side rays for
            // about a second.
            overtakingTimer = 1.0f;
            direction = 1;
        }
    }
    if (gearShiftingNow) {
        shiftTimeLeft_ -= dt;
        if (shiftTimeLeft_ <= 0.0f) {
            gearShiftingNow = false;
            // With six ratios a target of 7 ends in gear 5; an empty list gives -1 here, which the
            // max below turns into gear 0.
            const int top = static_cast<int>(gearRatios.size()) - 1;
            currentGear = std::clamp(shiftTargetGear_, 0, std::max(top, 0));
        }
    }
    if (lastTimeShifted > 0.0f) lastTimeShifted -= dt;
    // Brings a timer that overshot below zero back to 0 and cuts longer pauses to 10 s.
    lastTimeShifted = Mathf::Clamp(lastTimeShifted, 0.0f, 10.0f);
}
