/*
 * Each frame circles the object around the target by speed times frame time; without a target it
 * rests.
 */
#include "Scripts/CameraRotation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void CameraRotation::Update() {
    const engine::GameObject* pivot = target.get();
    if (!pivot) return;
    transform()->RotateAround(pivot->transform()->position(), engine::Vector3::up(),
                              speed * engine::Time::deltaTime());
}
