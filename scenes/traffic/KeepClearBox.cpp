/*
 * Hangs a second trigger box on a traffic light and hands it to the component that will hold the
 * stretch past the crossing clear.
 */
#include "traffic/KeepClearBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"

#include "Flowtide/Scripts/FLW_KeepClear.h"
#include "Flowtide/Scripts/FLW_TrafficLight.h"

using namespace engine;

namespace scenes {

FLW_KeepClear* AddKeepClear(FLW_TrafficLight* light, float exitStart, float exitLength) {
    if (!light) return nullptr;
    GameObject* object = GameObject::Create("KeepClear", light->transform());
    auto* box = object->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    // Copies the shape of the light's own stop box; a light without one leaves the new box at its
    // default size.
    if (const BoxCollider* stopBox = light->triggerCollider.get()) {
        box->SetCenter(stopBox->center());
        box->SetSize(stopBox->size());
    }
    box->SetEnabled(false);
    auto* keepClear = object->AddComponent<FLW_KeepClear>();
    keepClear->stopBox = box;
    keepClear->exitStart = exitStart;
    keepClear->exitLength = exitLength;
    return keepClear;
}

}  // namespace scenes
