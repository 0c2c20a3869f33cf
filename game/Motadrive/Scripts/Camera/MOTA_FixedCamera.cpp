/*
 * Films the rig's vehicle from a standing point, aiming ahead of it and narrowing the rig's field
 * of view as it drives off. Once the car is out of range, a new point is chosen near its heading.
 * Both steps do nothing unless tracking is on and the rig has a vehicle.
 */
#include "Motadrive/Scripts/Camera/MOTA_FixedCamera.h"

#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

MOTA_CarController* MOTA_FixedCamera::FollowedVehicle() {
    MOTA_Camera* rig = MOTA_SceneManager::Instance()->activePlayerCamera.get();
    return rig ? rig->cameraTarget.playerVehicle.get() : nullptr;
}

void MOTA_FixedCamera::LateUpdate() {
    MOTA_CarController* vehicle = canTrackNow ? FollowedVehicle() : nullptr;
    if (!vehicle) return;
    MOTA_Camera* rig = MOTA_SceneManager::Instance()->activePlayerCamera.get();
    Transform* self = transform();
    Transform* car = vehicle->transform();
    distance = Vector3::Distance(self->position(), car->position());
    const float near = distance > maxDistance / 10.0f ? maximumFOV : 70.0f;
    // The blend reaches minimumFOV at two thirds of maxDistance: 1.5 * 2/3 = 1. Beyond that the
    // clamp holds it there.
    rig->targetFieldOfView =
        near + Mathf::Clamp(distance * 1.5f / maxDistance, 0.0f, 1.0f) * (minimumFOV - near);
    const float absSpeed = std::fabs(vehicle->speed);
    // The aim leads with speed: at 100 it lies 5 m in front of the car.
    targetPosition = car->position() + car->forward() * absSpeed * 0.05f;
    self->Translate(-(car->forward() * absSpeed / 50.0f) * Time::deltaTime());
    self->LookAt(targetPosition);
    if (distance > maxDistance) ChangePosition();
}

void MOTA_FixedCamera::ChangePosition() {
    MOTA_CarController* vehicle = canTrackNow ? FollowedVehicle() : nullptr;
    if (!vehicle) return;
    Transform* self = transform();
    Transform* car = vehicle->transform();
    const float angle = Random::Range(-15.0f, 15.0f);
    const Vector3 heading = Quaternion::AngleAxis(angle, car->up()) * car->forward();
    Physics::RaycastNonAlloc(car->position(), heading, hits_, maxDistance);
    for (const RaycastHit& hit : hits_) {
        Collider* collider = hit.collider.get();
        // The ray starts at the car itself, so its own colliders must be passed over, as must
        // triggers, which block nothing.
        if (!collider || collider->isTrigger() || collider->transform()->IsChildOf(car)) continue;
        self->SetPosition(hit.point);
        self->LookAt(car->position());
        self->Translate(Vector3::forward() * 3.0f);
        return;
    }
    // With no usable hit, the camera goes above the road ahead. Stopping at 90% of maxDistance
    // leaves a margin before the range check in LateUpdate asks for another move.
    self->SetPosition(car->position() + Vector3::up() * Random::Range(2.5f, 7.5f));
    self->Translate(heading * maxDistance * 0.9f, Space::World);
}
