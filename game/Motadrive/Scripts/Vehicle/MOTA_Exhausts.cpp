/*
 * Keeps the vehicle's exhausts in one cached list. Exhaust() refills it from the vehicle root when
 * it is empty or holds a dead reference, while GetAllExhausts() always refills it from this object
 * down.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Exhausts.h"

#include <algorithm>

#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Exhaust.h"

using namespace engine;

const std::vector<Ref<MOTA_Exhaust>>& MOTA_Exhausts::Exhaust() {
    const bool lost = std::any_of(_exhausts.begin(), _exhausts.end(),
                                  [](const Ref<MOTA_Exhaust>& e) { return !e; });
    // A vehicle without exhausts leaves the list empty and is searched again on each call.
    if (_exhausts.empty() || lost) {
        _exhausts.clear();
        MOTA_CarController* car = CarController();
        const GameObject* root = car ? car->gameObject() : gameObject();
        for (MOTA_Exhaust* exhaust : root->GetComponentsInChildren<MOTA_Exhaust>(true))
            _exhausts.emplace_back(exhaust);
    }
    return _exhausts;
}

void MOTA_Exhausts::GetAllExhausts() {
    _exhausts.clear();
    for (MOTA_Exhaust* exhaust : gameObject()->GetComponentsInChildren<MOTA_Exhaust>(true))
        _exhausts.emplace_back(exhaust);
}
