/*
 * Keeps a camera on a sphere around its target: drags and the automatic turn change two angles,
 * and the late update makes a position and rotation of them.
 */
#include "Motadrive/Scripts/Camera/MOTA_ShowroomCamera.h"

#include "engine/core/Debug.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"

using namespace engine;

void MOTA_ShowroomCamera::OnDrag(const PointerEventData& pointerData) {
    // At the default speed a drag of 50 units turns 50 * 10 * 0.02 = 10 degrees.
    orbitX += pointerData.delta.x * dragSpeed * 0.02f;
    orbitY -= pointerData.delta.y * dragSpeed * 0.02f;
}

float MOTA_ShowroomCamera::ClampAngle(float angle, float min, float max) {
    // With limits 5 and 35, an angle of 370 becomes 10 and stays there, while 50 becomes 35.
    if (angle < -360.0f) angle += 360.0f;
    if (angle > 360.0f) angle -= 360.0f;
    return Mathf::Clamp(angle, min, max);
}

void MOTA_ShowroomCamera::LateUpdate() {
    Transform* around = target.get();
    if (!around) {
        Debug::LogWarning("Camera target not found!");
        SetEnabled(false);
        return;
    }
    if (orbitingNow) orbitX += Time::deltaTime() * orbitSpeed;
    orbitY = ClampAngle(orbitY, minY, maxY);
    const Quaternion rotation = Quaternion::Euler(orbitY, orbitX, 0.0f);
    const Vector3 position = around->position() + rotation * Vector3(0.0f, 0.0f, -distance);
    Transform* self = transform();
    if (smooth) {
        // Unscaled time keeps the easing going while the game is paused; a 0.02 s frame covers 0.2
        // of the way.
        const float t = Mathf::Clamp01(Time::unscaledDeltaTime() * 10.0f);
        self->SetPositionAndRotation(Vector3::Lerp(self->position(), position, t),
                                     Quaternion::Slerp(self->rotation(), rotation, t));
    } else {
        self->SetPositionAndRotation(position, rotation);
    }
    MOTA_InputManager::Instance();
}
