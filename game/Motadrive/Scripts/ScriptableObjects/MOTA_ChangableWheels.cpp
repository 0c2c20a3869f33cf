/*
 * Loads the shared wheel list once and reads it from JSON as plain prefab names. The prefab behind
 * a name is looked up when Wheel() is called, not while reading, so the list can be read before
 * its prefabs are registered.
 */
#include "Motadrive/Scripts/ScriptableObjects/MOTA_ChangableWheels.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"

std::shared_ptr<MOTA_ChangableWheels> MOTA_ChangableWheels::instance;

MOTA_ChangableWheels* MOTA_ChangableWheels::Instance() {
    if (!instance) instance = engine::Resources::Load<MOTA_ChangableWheels>("MOTA_ChangableWheels");
    return instance.get();
}

std::shared_ptr<engine::Prefab> MOTA_ChangableWheels::ChangableWheels::Wheel() const {
    auto prefab = engine::Prefab::Find(wheel);
    if (!prefab) engine::Debug::LogError("MOTA_ChangableWheels: no prefab named \"" + wheel + "\"");
    return prefab;
}

void MOTA_ChangableWheels::FromJson(const nlohmann::json& json) {
    const auto it = json.find("wheels");
    if (it == json.end() || !it->is_array()) return;
    // Cleared only after the array check: JSON without a usable "wheels" leaves the old list.
    wheels.clear();
    for (const auto& entry : *it) {
        ChangableWheels wheel;
        engine::ReadField(entry, "wheel", wheel.wheel);
        wheels.push_back(std::move(wheel));
    }
}
