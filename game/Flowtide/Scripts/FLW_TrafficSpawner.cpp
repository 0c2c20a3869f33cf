/*
 * Builds a pool of inactive cars once and then recycles it by switching cars on and off. A
 * repeating Check gathers the waypoints between closeRadius and radius, puts each free car on a
 * random one and activates it if CheckTraffic accepts the spot. Update switches off cars that have
 * fallen outside radius, which frees them for a later Check. LateUpdate moves the spawner with the
 * camera, and since distances are measured from the spawner, the ring travels along. Enabling the
 * spawner closes the inner hole for a short while, so that cars may also appear nearby.
 */
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_DontSpawnAround.h"
#include "Flowtide/Scripts/FLW_Lane.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_Waypoint.h"

using namespace engine;

namespace {
constexpr float kSpacing = 15.0f;      ///< m a new car keeps from every active one
constexpr float kRollingStart = 5.0f;  ///< m/s given to a car as it appears
constexpr float kFirstCheck = 0.04f;   ///< s after the start
}  // namespace

void FLW_TrafficSpawner::Awake() {
    GameObject* holder = GameObject::Find("FLW_TrafficVehiclesContainer");
    if (!holder) holder = GameObject::Create("FLW_TrafficVehiclesContainer");
    // At the origin with no rotation, the container adds no offset to the cars parented under it.
    holder->transform()->SetPositionAndRotation(Vector3::zero(), Quaternion::identity());
    container = holder->transform();
    CreateAllVehicles();
}

void FLW_TrafficSpawner::Start() {
    // Listeners receive a spawner whose pool exists already, since Awake built it, but on which no
    // check has run yet.
    OnSpawnerSpawned.Invoke(this);
    InvokeRepeating(&FLW_TrafficSpawner::Check, kFirstCheck,
                    static_cast<float>(checkTrafficPerSecond));
}

void FLW_TrafficSpawner::OnEnable() {
    if (ignoreCloseRadiusOnEnable) ignoreRoutine_ = StartRoutine(IgnoreCloseRadius());
}

void FLW_TrafficSpawner::OnDisable() {
    // Deactivation ends the routine before its restore step; put the radii back here.
    StopRoutine(ignoreRoutine_);
    RestoreCloseRadius();
}

void FLW_TrafficSpawner::OnDestroy() {
    // The pool belongs to this spawner: a spawner replaced by a newer one takes its cars along
    // instead of leaving them driving unmanaged.
    for (const Ref<FLW_CarController>& car : spawnedTrafficVehicles)
        if (car) Object::Destroy(car->gameObject());
    spawnedTrafficVehicles.clear();
}

// Makes the copies, shuffles them and hands them the night flag. An empty template or an amount of
// zero or less adds no cars.
void FLW_TrafficSpawner::CreateAllVehicles() {
    for (const TrafficVehicle& entry : trafficVehicles) {
        if (!entry.trafficVehicle) continue;
        for (int i = 0; i < entry.amount; ++i) {
            GameObject* copy = Instantiate(entry.trafficVehicle.get(), Vector3::zero(),
                                           Quaternion::identity(), container.get());
            if (!copy) break;
            // Check takes an inactive car for a free one, so a copy enters the pool switched off.
            copy->SetActive(false);
            auto* car = copy->GetComponent<FLW_CarController>();
            if (!car) {
                Debug::LogError("FLW_TrafficSpawner: the template \"" + entry.trafficVehicle->name +
                                "\" has no FLW_CarController");
                Object::Destroy(copy);
                // Further copies of this template would lack the controller too, so the error is
                // logged once per entry.
                break;
            }
            spawnedTrafficVehicles.emplace_back(car);
        }
    }
    // Shuffles by sorting on random keys: cars A, B, C with keys 0.7, 0.2, 0.5 end up as B, C, A.
    // Check walks the list from the front, so without this the first template would take most of
    // the few active places.
    std::vector<std::pair<float, Ref<FLW_CarController>>> keyed;
    keyed.reserve(spawnedTrafficVehicles.size());
    for (const Ref<FLW_CarController>& car : spawnedTrafficVehicles)
        keyed.emplace_back(Random::value(), car);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < keyed.size(); ++i) spawnedTrafficVehicles[i] = keyed[i].second;
    CheckIsNight();
}

// Copies the flag to the whole pool, inactive cars included. Changing isNight later reaches the
// cars through another call of this method.
void FLW_TrafficSpawner::CheckIsNight() {
    for (const Ref<FLW_CarController>& car : spawnedTrafficVehicles)
        if (car) car->isNight = isNight;
}

Routine FLW_TrafficSpawner::IgnoreCloseRadius() {
    // If an override is still in force, the fields hold 0 and false; saving them again would lose
    // the real values.
    if (!closeRadiusOverridden_) {
        savedCloseRadius_ = closeRadius;
        savedAutoCalculateCloseRadius_ = autoCalculateCloseRadius;
        closeRadiusOverridden_ = true;
    }
    // With the automatic radius left on, the next Update would set closeRadius back to half of
    // radius.
    autoCalculateCloseRadius = false;
    closeRadius = 0.0f;
    // The wait is 0.1 s longer than the check interval (1.1 s for an interval of 1), so that a
    // check falls within it.
    co_await WaitForSeconds(static_cast<float>(checkTrafficPerSecond) + 0.1f);
    RestoreCloseRadius();
}

// Called both at the routine's end and from OnDisable. The flag turns a second call into a no-op,
// so a radius set in the meantime is not overwritten.
void FLW_TrafficSpawner::RestoreCloseRadius() {
    if (!closeRadiusOverridden_) return;
    closeRadiusOverridden_ = false;
    closeRadius = savedCloseRadius_;
    autoCalculateCloseRadius = savedAutoCalculateCloseRadius_;
}

void FLW_TrafficSpawner::Update() {
    // These four lines leave 0 <= closeRadius <= radius, even for a negative radius: -10 gives
    // closeRadius -5, then -10, and finally both become 0.
    if (autoCalculateCloseRadius) closeRadius = radius * 0.5f;
    if (closeRadius > radius) closeRadius = radius;
    if (radius < 0.0f) radius = 0.0f;
    if (closeRadius < 0.0f) closeRadius = 0.0f;

    const Vector3 position = transform()->position();
    for (const Ref<FLW_CarController>& entry : spawnedTrafficVehicles) {
        FLW_CarController* car = entry.get();
        if (!car || !car->gameObject()->activeInHierarchy()) continue;
        if (Vector3::Distance(car->transform()->position(), position) > radius)
            DeactivateVehicle(car);
    }
}

void FLW_TrafficSpawner::LateUpdate() {
    if (checkMainCameraRuntime && !mainCamera) mainCamera = Camera::main();
    Camera* camera = mainCamera.get();
    if (!camera || !camera->gameObject()->activeInHierarchy()) return;
    Transform* self = transform();
    Transform* eye = camera->transform();
    switch (followType) {
        case FollowType::FollowCamera:
            // Drops the link that ParentCamera mode may have left, before the world pose is
            // copied.
            if (self->parent() == eye) self->SetParent(nullptr, false);
            self->SetPosition(eye->position());
            self->SetForward(eye->forward());
            break;
        case FollowType::ParentCamera:
            if (self->parent() != eye) self->SetParent(eye, false);
            self->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
            break;
        case FollowType::Off:
            break;
    }
}

int FLW_TrafficSpawner::ActiveCount() const {
    int count = 0;
    for (const Ref<FLW_CarController>& car : spawnedTrafficVehicles)
        if (car && car->gameObject()->activeInHierarchy()) ++count;
    return count;
}

void FLW_TrafficSpawner::Check() {
    // A repeating call that arrives while the component is disabled changes nothing.
    if (!enabled()) return;
    GetClosestWaypoints();
    if (waypointsInRadius.empty()) return;
    const Vector3 position = transform()->position();
    for (const Ref<FLW_CarController>& entry : spawnedTrafficVehicles) {
        FLW_CarController* car = entry.get();
        if (!car) continue;
        // Read before any activation, so a car switched on in this pass is not tested against the
        // camera until the next one.
        const bool active = car->gameObject()->activeInHierarchy();
        // ActiveCount recounts the pool for each free car, so activations made earlier in this
        // pass count towards the limit.
        if (!active && ActiveCount() < maximumActiveVehicles) {
            const int pick = Random::Range(0, static_cast<int>(waypointsInRadius.size()));
            if (FLW_Waypoint* waypoint = waypointsInRadius[static_cast<size_t>(pick)].get()) {
                // The car is moved while still inactive because CheckTraffic judges the position
                // and lane it has now. A refused car stays off and gets a new random waypoint at
                // the next check.
                car->transform()->SetPositionAndRotation(waypoint->transform()->position(),
                                                         waypoint->transform()->rotation());
                car->SetWaypoint(waypoint);
                ActivateVehicle(car, CheckTraffic(car));
            }
        }
        if (active && disableVehiclesBehindCamera) {
            Camera* camera = mainCamera.get();
            if (!camera) continue;
            const Vector3 toCar = car->transform()->position() - position;
            // A negative dot product means more than 90 degrees off the view direction. With the
            // default distance, a car 30 m behind stays on and one 50 m behind is switched off.
            if (Vector3::Dot(toCar.normalized(), camera->transform()->forward()) < 0.0f &&
                toCar.magnitude() >= distanceToDisable)
                DeactivateVehicle(car);
        }
    }
}

void FLW_TrafficSpawner::GetClosestWaypoints() {
    // Cleared before the manager is looked up, so without a manager the list is empty and Check
    // stops there.
    waypointsInRadius.clear();
    FLW_SceneManager* manager = FLWSceneManager();
    if (!manager) return;
    const Vector3 position = transform()->position();
    for (const Ref<FLW_Waypoint>& entry : manager->allWaypoints) {
        FLW_Waypoint* waypoint = entry.get();
        if (!waypoint) continue;
        const float distance = Vector3::Distance(waypoint->transform()->position(), position);
        // Both bounds are exclusive: with radii of 150 and 300, a waypoint at exactly 150 m is
        // left out.
        if (distance < radius && distance > closeRadius) waypointsInRadius.push_back(entry);
    }
}

// Tells whether the car may appear where it now stands; the caller must have placed it and set its
// waypoint first.
bool FLW_TrafficSpawner::CheckTraffic(FLW_CarController* vehicle) {
    if (!vehicle) return false;
    const Vector3 spot = vehicle->transform()->position();
    for (const Ref<FLW_CarController>& entry : spawnedTrafficVehicles) {
        FLW_CarController* other = entry.get();
        // Inactive cars still lie where they were last used, so they must not block a spot.
        if (!other || other == vehicle || !other->gameObject()->activeInHierarchy()) continue;
        if (Vector3::Distance(other->transform()->position(), spot) < kSpacing) return false;
    }
    // A car without a current lane passes this test.
    if (const FLW_Lane* lane = vehicle->CurrentLane();
        lane && !lane->Supports(vehicle->vehicleType))
        return false;
    if (FLW_SceneManager* manager = FLWSceneManager()) {
        for (const Ref<FLW_DontSpawnAround>& entry : manager->dontSpawnArounds) {
            const FLW_DontSpawnAround* zone = entry.get();
            if (zone && Vector3::Distance(zone->transform()->position(), spot) < zone->radius)
                return false;
        }
    }
    const Camera* camera = mainCamera.get();
    if (camera && dontSpawnBehindCamera) {
        const Vector3 toCar = (spot - transform()->position()).normalized();
        return Vector3::Dot(toCar, camera->transform()->forward()) >= 0.0f;
    }
    return true;
}

void FLW_TrafficSpawner::ActivateVehicle(FLW_CarController* activateVehicle,
                                         bool checkOtherTrafficVehicles) {
    if (!activateVehicle) return;
    // The verdict of CheckTraffic goes straight into SetActive, so false keeps the car in the
    // pool.
    activateVehicle->gameObject()->SetActive(checkOtherTrafficVehicles);
    if (Rigidbody* body = activateVehicle->Rigid())
        body->AddForce(activateVehicle->transform()->forward() * kRollingStart,
                       ForceMode::VelocityChange);
}

// The car keeps its place in the list and is free again for the next Check.
void FLW_TrafficSpawner::DeactivateVehicle(FLW_CarController* activateVehicle) {
    if (activateVehicle) activateVehicle->gameObject()->SetActive(false);
}
