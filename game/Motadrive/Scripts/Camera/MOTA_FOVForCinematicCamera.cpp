/*
 * Finds a cinematic camera once on waking, then writes its field of view every frame.
 */
#include "Motadrive/Scripts/Camera/MOTA_FOVForCinematicCamera.h"

#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Camera/MOTA_CinematicCamera.h"

void MOTA_FOVForCinematicCamera::Awake() {
    // An assigned camera skips the search; otherwise the nearest one wins, starting at this
    // object.
    for (engine::Transform* up = transform(); up && !cinematicCamera; up = up->parent())
        cinematicCamera = up->GetComponent<MOTA_CinematicCamera>();
}

void MOTA_FOVForCinematicCamera::Update() {
    if (MOTA_CinematicCamera* camera = cinematicCamera.get()) camera->targetFOV = FOV;
}
