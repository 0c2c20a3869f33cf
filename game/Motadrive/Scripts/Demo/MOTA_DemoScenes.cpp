/*
 * Loads the demo scene asset on first use and fills its paths from JSON.
 */
#include "Motadrive/Scripts/Demo/MOTA_DemoScenes.h"

#include <nlohmann/json.hpp>

#include "engine/data/Json.h"
#include "engine/data/Resources.h"

std::shared_ptr<MOTA_DemoScenes> MOTA_DemoScenes::instance;

MOTA_DemoScenes* MOTA_DemoScenes::Instance() {
    // A failed load leaves `instance` empty, so the next call tries again; once loaded, the static
    // pointer keeps the asset alive between scenes.
    if (!instance) instance = engine::Resources::Load<MOTA_DemoScenes>("MOTA_DemoScenes");
    return instance.get();
}

// Keys are matched by their text, so renaming one means changing the asset and this list together.
void MOTA_DemoScenes::FromJson(const nlohmann::json& json) {
    engine::ReadField(json, "path_city_AIO", path_city_AIO);
    engine::ReadField(json, "path_demo_City", path_demo_City);
    engine::ReadField(json, "path_demo_CarSelection", path_demo_CarSelection);
    engine::ReadField(json, "path_demo_Damage", path_demo_Damage);
    engine::ReadField(json, "path_demo_Transport", path_demo_Transport);
    engine::ReadField(json, "path_demo_BlankMobile", path_demo_BlankMobile);
    engine::ReadField(json, "path_demo_APIBlank", path_demo_APIBlank);
    engine::ReadField(json, "path_demo_Customization", path_demo_Customization);
    engine::ReadField(json, "path_demo_OverrideInputs", path_demo_OverrideInputs);
}
