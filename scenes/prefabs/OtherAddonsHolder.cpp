/*
 * Finds the add-ons holder below a vehicle and creates it only when the search fails.
 */
#include "prefabs/OtherAddonsHolder.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

using namespace engine;

namespace scenes {

Transform* OtherAddonsHolder(Transform* vehicle) {
    if (auto* holder = vehicle->gameObject()->GetComponentInChildren<MOTA_OtherAddons>(true))
        return holder->transform();
    // Made below the vehicle, so the next call can find it again.
    return GameObject::Create("MOTA_OtherAddons", vehicle)
        ->AddComponent<MOTA_OtherAddons>()
        ->transform();
}

}  // namespace scenes
