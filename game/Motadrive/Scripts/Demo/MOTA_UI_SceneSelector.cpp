/*
 * Turns a click on a demo button into a scene load. The button's enum value is looked up as a path
 * in the shared scenes asset, and the demo menu does the loading.
 */
#include "Motadrive/Scripts/Demo/MOTA_UI_SceneSelector.h"

#include <string>

#include "engine/core/Debug.h"

#include "Motadrive/Scripts/Demo/MOTA_DemoAIO.h"
#include "Motadrive/Scripts/Demo/MOTA_DemoScenes.h"

namespace {

using Demo = MOTA_UI_SceneSelector::DemoScene;

// Returns a pointer into `scenes`, valid only as long as the asset. There is no default case, so a
// value outside the enum, such as one cast from a number, falls through to null.
const std::string* PathOf(Demo demo, const MOTA_DemoScenes& scenes) {
    switch (demo) {
        case Demo::AIO:
            return &scenes.path_city_AIO;
        case Demo::City:
            return &scenes.path_demo_City;
        case Demo::CitySelectVehicle:
            return &scenes.path_demo_CarSelection;
        case Demo::Damage:
            return &scenes.path_demo_Damage;
        case Demo::Transport:
            return &scenes.path_demo_Transport;
        case Demo::Blank:
            return &scenes.path_demo_BlankMobile;
        case Demo::BlankAPI:
            return &scenes.path_demo_APIBlank;
        case Demo::BlankCustomization:
            return &scenes.path_demo_Customization;
        case Demo::BlankOverrideInputs:
            return &scenes.path_demo_OverrideInputs;
    }
    return nullptr;
}

}  // namespace

void MOTA_UI_SceneSelector::OnPointerClick(engine::PointerEventData&) {
    OnClick();
}

void MOTA_UI_SceneSelector::OnClick() {
    MOTA_DemoAIO* menu = MOTA_DemoAIO::Instance();
    const MOTA_DemoScenes* scenes = MOTA_DemoScenes::Instance();
    if (!menu || !scenes) {
        engine::Debug::LogError("MOTA_UI_SceneSelector: no demo menu or no MOTA_DemoScenes asset");
        return;
    }
    // Only null is filtered here; an empty path still reaches LoadScene.
    if (const std::string* path = PathOf(demoScene, *scenes)) menu->LoadScene(*path);
}
