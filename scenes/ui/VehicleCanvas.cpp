#include "ui/VehicleCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiBuild.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/UI/MOTA_UI_Drag.h"

using namespace engine;
using scenes::ui::Place;

namespace scenes {

namespace {

const Color kButton{0.16f, 0.45f, 0.78f, 1.0f};
/// Catches drags; clear, so the scene shows through.
const Color kDragArea{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace

VehicleCanvas BuildVehicleCanvas() {
    VehicleCanvas built;
    built.canvas = ui::MakeCanvas("MOTA_Canvas", 5);
    GameObject* root = built.canvas->gameObject();
    built.manager = root->AddComponent<MOTA_UIManager>();

    // First, so every other widget lies above it and takes its own clicks.
    GameObject* drag = ui::MakeStretched("CameraDrag", root->transform())->gameObject();
    drag->AddComponent<Image>()->SetColor(kDragArea);
    built.drag = drag->AddComponent<MOTA_UI_Drag>();

    BuildVehicleDashboard(root, *built.manager, built);
    built.optionsButton =
        ui::MakeButton("Options", root->transform(),
                       {{1.0f, 1.0f}, {-70.0f, -40.0f}, {120.0f, 50.0f}}, kButton, "Options");
    built.optionsButton->onClick.AddListener([] { MOTA_InputManager::Options(); });
    built.changeCameraButton =
        ui::MakeButton("ChangeCamera", root->transform(),
                       {{1.0f, 1.0f}, {-200.0f, -40.0f}, {120.0f, 50.0f}}, kButton, "Camera");
    built.changeCameraButton->onClick.AddListener([] { MOTA_InputManager::ChangeCamera(); });
    BuildVehicleOptionsPanel(root, *built.manager, built);
    BuildRebindPanel(root, *built.manager, built);
    return built;
}

}  // namespace scenes
