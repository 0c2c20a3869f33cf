/*
 * Follows one car of the scene. Start launches a routine that waits for FLW_SceneManager to list a
 * vehicle and then calls PickRandom; SetTarget stores the target and, while
 * autoCalculateDistanceAndHeight is set, has FrameTarget size the view. LateUpdate works from the
 * stored target, distance and height, and does nothing while there is no target.
 */
#include "Flowtide/Scripts/FLW_DemoCamera.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include "Flowtide/Scripts/FLW_CarController.h"
#include "Flowtide/Scripts/FLW_GetBounds.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"

using namespace engine;

void FLW_DemoCamera::Start() {
    StartRoutine(WaitForTraffic());
}

Routine FLW_DemoCamera::WaitForTraffic() {
    co_await WaitUntil([] {
        FLW_SceneManager* manager = FLW_SceneManager::Instance();
        return manager && !manager->allVehicles.empty();
    });
    PickRandom();
}

FLW_CarController* FLW_DemoCamera::PickRandom() {
    if (!pickRandomVehicleOnStart) return nullptr;
    FLW_SceneManager* manager = FLW_SceneManager::Instance();
    if (!manager) return nullptr;
    // Drawn among the cars that are really active, so the draw ends even when none is.
    std::vector<FLW_CarController*> active;
    for (const Ref<FLW_CarController>& entry : manager->allVehicles)
        if (entry && entry->gameObject()->activeInHierarchy()) active.push_back(entry.get());
    if (active.empty()) return nullptr;
    FLW_CarController* car =
        active[static_cast<size_t>(Random::Range(0, static_cast<int>(active.size())))];
    SetTarget(car->transform());
    return car;
}

void FLW_DemoCamera::SetTarget(Transform* target) {
    targetVehicle = target;
    if (autoCalculateDistanceAndHeight) FrameTarget(target);
}

void FLW_DemoCamera::FrameTarget(Transform* target) {
    if (!target) return;
    const float size = FLW_GetBounds::GetBounds(target->gameObject()).size().magnitude();
    // The size is the box's diagonal: a car of 2 by 1.5 by 4.5 m gives about 5.1 m of distance and
    // 1.8 m of height.
    distance = size;
    height = 0.35f * size;
}

void FLW_DemoCamera::LateUpdate() {
    const Transform* target = targetVehicle.get();
    if (!target) return;
    Transform* self = transform();
    self->SetPosition(target->position() - target->forward() * distance);
    // The up axis is still the one from before this frame's LookAt, so the height runs along the
    // camera's own tilted up, not the world's.
    self->SetPosition(self->position() + self->up() * height);
    self->LookAt(target);
}
