/*
 * Refuels a vehicle from trigger contacts, at most once per physics step however many of its
 * colliders touch.
 */
#include "Motadrive/Scripts/Demo/MOTA_GasStation.h"

#include <algorithm>

#include "engine/core/Time.h"

#include "Motadrive/Scripts/Others/MOTA_TriggerVehicle.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_FuelTank.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"

void MOTA_GasStation::OnTriggerStay(engine::Collider* other) {
    MOTA_CarController* vehicle = MOTA_TriggerVehicle(other);
    if (!vehicle) return;
    MOTA_OtherAddons* addons = vehicle->OtherAddonsManager();
    MOTA_FuelTank* tank = addons ? addons->FuelTank() : nullptr;
    // Only vehicles that also keep a damage record are served, as the station always did.
    if (!tank || !vehicle->Damage()) return;
    const float now = engine::Time::fixedTime();
    // A new fixed time marks a new step and empties the list. With three colliders of one vehicle
    // inside, the first call refills and the other two find it listed and return.
    if (now != _stepTime) {
        _stepTime = now;
        _servedThisStep.clear();
    }
    if (std::find(_servedThisStep.begin(), _servedThisStep.end(), vehicle) != _servedThisStep.end())
        return;
    _servedThisStep.emplace_back(vehicle);
    tank->Refill(refillSpeed);
}
