/*
 * Keeps the camera ahead of the vehicle held by the active rig, easing its yaw round to face the
 * car. Without a rig or vehicle it stays where it is.
 */
#include "Motadrive/Scripts/Camera/MOTA_CinematicCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

void MOTA_CinematicCamera::Start() {
    if (pivot) return;
    GameObject* created = GameObject::Create("Pivot", transform());
    created->transform()->SetLocalPositionAndRotation(Vector3::zero(), Quaternion::identity());
    pivot = created;
}

void MOTA_CinematicCamera::Update() {
    MOTA_Camera* rig = MOTA_SceneManager::Instance()->activePlayerCamera.get();
    MOTA_CarController* vehicle = rig ? rig->cameraTarget.playerVehicle.get() : nullptr;
    if (!vehicle) return;
    Transform* self = transform();
    const Vector3 own = self->eulerAngles();
    // Only the yaw follows the car: a car heading 0 gives an aim of 180, while pitch and roll stay
    // the camera's own.
    const Quaternion aim =
        Quaternion::Euler(own.x, vehicle->transform()->eulerAngles().y + 180.0f, own.z);
    self->SetRotation(Quaternion::Slerp(self->rotation(), aim, Time::deltaTime() * 3.0f));
    // Uses the forward axis just turned above, so the car stays centred even while the yaw lags.
    targetPosition = vehicle->transform()->position() - self->forward() * 10.0f;
    self->SetPosition(targetPosition);
}
