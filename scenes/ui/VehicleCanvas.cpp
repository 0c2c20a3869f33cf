#include "ui/VehicleCanvas.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/CustomizationPanel.h"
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
/// Beneath the gameplay HUD (0): its pedals and its pause, win and fail panels stay on top and
/// take their clicks first; the screen-wide drag area gets what they leave.
constexpr int kSortingOrder = -1;

}  // namespace

VehicleCanvas BuildVehicleCanvas(GameObject* mobileControllers) {
    VehicleCanvas built;
    built.canvas = ui::MakeCanvas("MOTA_Canvas", kSortingOrder);
    GameObject* root = built.canvas->gameObject();
    built.manager = root->AddComponent<MOTA_UIManager>();
    built.manager->mobileControllers = mobileControllers;

    // First, so every other widget lies above it and takes its own clicks.
    GameObject* drag = ui::MakeStretched("CameraDrag", root->transform())->gameObject();
    drag->AddComponent<Image>()->SetColor(kDragArea);
    built.drag = drag->AddComponent<MOTA_UI_Drag>();

    BuildVehicleDashboard(root, *built.manager, built);
    built.changeCameraButton =
        ui::MakeButton("ChangeCamera", root->transform(),
                       {{0.0f, 1.0f}, {16.0f, -80.0f}, {130.0f, 48.0f}}, kButton, "Camera");
    built.changeCameraButton->onClick.AddListener([] { MOTA_InputManager::ChangeCamera(); });
    built.optionsButton =
        ui::MakeButton("Options", root->transform(),
                       {{0.0f, 1.0f}, {16.0f, -136.0f}, {130.0f, 48.0f}}, kButton, "Options");
    built.optionsButton->onClick.AddListener([] { MOTA_InputManager::Options(); });
    BuildVehicleOptionsPanel(root, *built.manager, built);
    BuildRebindPanel(root, *built.manager, built);
    GameObject* customization = ui::BuildCustomizationPanel(root->transform());
    ui::SortOnItsOwn(customization, ui::kVehicleOverlaySortingOrder);
    built.manager->customization = customization;
    return built;
}

}  // namespace scenes
