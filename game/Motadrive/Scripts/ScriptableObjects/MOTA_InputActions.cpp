/*
 * Loads the shared bindings asset and unpacks its action asset in FromJson; Instance() fills the
 * static `instance` on the first success and later calls reuse it.
 */
#include "Motadrive/Scripts/ScriptableObjects/MOTA_InputActions.h"

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Resources.h"
#include "engine/input/InputActionAsset.h"

std::shared_ptr<MOTA_InputActions> MOTA_InputActions::instance;

MOTA_InputActions* MOTA_InputActions::Instance() {
    if (!instance) instance = engine::Resources::Load<MOTA_InputActions>("MOTA_InputActions");
    return instance.get();
}

void MOTA_InputActions::FromJson(const nlohmann::json& json) {
    // Dropped first so that a failed read leaves no old bindings; code still holding the earlier
    // pointer keeps the earlier action asset.
    inputActions.reset();
    const auto actions = json.is_object() ? json.find("inputActions") : json.end();
    if (actions == json.end()) {
        engine::Debug::LogError("MOTA_InputActions '" + name + "' has no \"inputActions\"");
        return;
    }
    inputActions = std::make_shared<engine::InputActionAsset>();
    // Binding ids left out of the file are derived from this name, so keep it fixed.
    inputActions->name = name;
    inputActions->FromJson(*actions);
}
