/*
 * Carries the binding overrides of the shared input actions to and from one preference text. Save
 * and Load both fetch the asset through SharedActions, which logs and returns null when there is
 * none, and then leave preferences and bindings untouched.
 */
#include "Motadrive/Scripts/Inputs/MOTA_RebindSaveLoad.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/data/Preferences.h"
#include "engine/input/InputActionAsset.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_InputActions.h"

namespace {

// Changing this key would leave overrides already stored under the old one unread.
constexpr const char* kKey = "rebinds";

engine::InputActionAsset* SharedActions(const char* what) {
    MOTA_InputActions* actions = MOTA_InputActions::Instance();
    if (actions && actions->inputActions) return actions->inputActions.get();
    engine::Debug::LogError(std::string("MOTA_RebindSaveLoad: no input actions to ") + what);
    return nullptr;
}

}  // namespace

void MOTA_RebindSaveLoad::Save() {
    if (engine::InputActionAsset* actions = SharedActions("save"))
        engine::Preferences::SetString(kKey, actions->SaveBindingOverridesAsJson());
}

void MOTA_RebindSaveLoad::Load() {
    engine::InputActionAsset* actions = SharedActions("load");
    if (!actions) return;
    const std::string stored = engine::Preferences::GetString(kKey, "");
    if (!stored.empty()) actions->LoadBindingOverridesFromJson(stored, true);
}
