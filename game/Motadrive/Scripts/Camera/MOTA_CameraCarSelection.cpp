/*
 * Enabling places the camera beside its target and reads the yaw from that pose, and each late
 * update then advances the yaw and rebuilds the whole pose from it.
 */
#include "Motadrive/Scripts/Camera/MOTA_CameraCarSelection.h"

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

using namespace engine;

void MOTA_CameraCarSelection::OnEnable() {
    Transform* around = target.get();
    if (!around) return;
    Transform* self = transform();
    self->SetPosition(around->position());
    self->Translate(self->forward() * distance + self->right() * distance * 0.5f, Space::World);
    self->LookAt(around);
    const Vector3 angles = self->eulerAngles();
    x = angles.y;
    y = angles.x;
}

void MOTA_CameraCarSelection::LateUpdate() {
    Transform* around = target.get();
    if (!around) return;
    // At the default speed of 25 this adds 12.5 degrees per second.
    x += speed * 0.5f * Time::deltaTime();
    y = angle;
    const Quaternion rotation = Quaternion::Euler(angle, x, 0.0f);
    transform()->SetPositionAndRotation(
        around->position() + rotation * Vector3(0.0f, 0.0f, -distance), rotation);
}
