/*
 * Turns a click into an input manager command chosen by the button's type, and mirrors the
 * matching vehicle state in an on/off image. A click passes the interactability test, raises the
 * command, uncouples the trailer for the trailer type and then refreshes the image. The image is
 * also refreshed when the button is enabled and on each vehicle change heard while it is enabled.
 * The state is read from the active player vehicle at each refresh, so no copy of it is kept here.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_DashboardButton.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"
#include "Motadrive/Scripts/Vehicle/MOTA_TrailerAttacher.h"

using namespace engine;

namespace {

using Type = MOTA_UI_DashboardButton::ButtonType;
using Transmission = MOTA_Gearbox::TransmissionType;
using Gear = MOTA_Gearbox::SemiAutomaticDNRPGear;

// Each button type has a case label and there is no default, so a newly added type raises nothing
// until it gets a case here.
void RaiseCommand(Type type) {
    using M = MOTA_InputManager;
    switch (type) {
        case Type::StartEngine:
            return M::StartEngine();
        case Type::StopEngine:
            return M::StopEngine();
        case Type::ABS:
            return M::ABS();
        case Type::ESP:
            return M::ESP();
        case Type::TCS:
            return M::TCS();
        case Type::Headlights:
            return M::LowBeamHeadlights();
        case Type::LeftIndicator:
            return M::IndicatorLeftlights();
        case Type::RightIndicator:
            return M::IndicatorRightlights();
        case Type::HazardLights:
            return M::Indicatorlights();
        case Type::GearUp:
            return M::GearShiftUp();
        case Type::GearDown:
            return M::GearShiftDown();
        case Type::ChangeCamera:
            return M::ChangeCamera();
        case Type::SteeringHelper:
            return M::SteeringHelper();
        case Type::TractionHelper:
            return M::TractionHelper();
        case Type::AngularDragHelper:
            return M::AngularDragHelper();
        // Both types request the plain automatic transmission, but only GearToggleAutomatic has a
        // case in FunctionOn; a GearToggle button leaves its image as it is.
        case Type::GearToggle:
        case Type::GearToggleAutomatic:
            return M::ToggleGear(Transmission::Automatic);
        case Type::GearToggleDNRP:
            return M::ToggleGear(Transmission::Automatic_DNRP);
        case Type::GearToggleManual:
            return M::ToggleGear(Transmission::Manual);
        case Type::AutomaticGear_D:
            return M::AutomaticGear(Gear::D);
        case Type::AutomaticGear_N:
            return M::AutomaticGear(Gear::N);
        case Type::AutomaticGear_R:
            return M::AutomaticGear(Gear::R);
        case Type::AutomaticGear_P:
            return M::AutomaticGear(Gear::P);
        case Type::Options:
            return M::Options();
        // These raise no command; the trailer type does its work in OnClicked instead.
        case Type::Low:
        case Type::Med:
        case Type::High:
        case Type::SH:
        case Type::TurnHelper:
        case Type::TrailAttachDetach:
            return;
    }
}

/// Whether the vehicle has the button's function on; none for buttons that show nothing.
std::optional<bool> FunctionOn(Type type, MOTA_CarController& vehicle) {
    // Either component may be null. The && tests below then give false, which hides the image,
    // unlike nullopt, which leaves it untouched.
    MOTA_Stability* stability = vehicle.Stability();
    MOTA_Gearbox* gearbox = vehicle.Gearbox();
    switch (type) {
        case Type::ABS:
            return stability && stability->ABS;
        case Type::ESP:
            return stability && stability->ESP;
        case Type::TCS:
            return stability && stability->TCS;
        case Type::SteeringHelper:
            return stability && stability->steeringHelper;
        case Type::TractionHelper:
            return stability && stability->tractionHelper;
        case Type::AngularDragHelper:
            return stability && stability->angularDragHelper;
        case Type::Headlights: {
            MOTA_Lights* lights = vehicle.Lights();
            return lights && lights->lowBeamHeadlights;
        }
        // At most one of the three transmission toggles yields true: with the gearbox in Manual,
        // GearToggleManual gives true and the other two give false.
        case Type::GearToggleAutomatic:
            return gearbox && gearbox->transmissionType == Transmission::Automatic;
        case Type::GearToggleDNRP:
            return gearbox && gearbox->transmissionType == Transmission::Automatic_DNRP;
        case Type::GearToggleManual:
            return gearbox && gearbox->transmissionType == Transmission::Manual;
        default:
            return std::nullopt;
    }
}

}  // namespace

void MOTA_UI_DashboardButton::OnEnable() {
    // Refreshed at once because vehicle changes made while the button was disabled did not reach
    // it.
    CheckImage();
    MOTA_Events::OnVehicleChanged.Add(this, &MOTA_UI_DashboardButton::CheckImage);
}

void MOTA_UI_DashboardButton::OnDisable() {
    MOTA_Events::OnVehicleChanged.Remove(this, &MOTA_UI_DashboardButton::CheckImage);
}

void MOTA_UI_DashboardButton::OnPointerClick(PointerEventData&) {
    // Without a Selectable the click goes through. Calling OnClicked directly skips this test.
    if (Selectable* selectable = GetComponent<Selectable>();
        selectable && !selectable->IsInteractable()) {
        return;
    }
    OnClicked();
}

void MOTA_UI_DashboardButton::OnClicked() {
    RaiseCommand(buttonType);
    // Only a click uncouples: the image check also runs when the button is shown and when the
    // player changes vehicle, and neither may drop a trailer on the road.
    if (buttonType == Type::TrailAttachDetach) {
        MOTA_SceneManager* scene = MOTA_SceneManager::Instance();
        MOTA_TrailerAttacher::DetachTrailerOf(scene ? scene->activePlayerVehicle.get() : nullptr);
    }
    // Comes last so that the state is read after the command has been raised.
    CheckImage();
}

void MOTA_UI_DashboardButton::CheckImage() {
    GameObject* image = imageOn.get();
    if (!image) return;
    MOTA_SceneManager* scene = MOTA_SceneManager::Instance();
    MOTA_CarController* vehicle = scene ? scene->activePlayerVehicle.get() : nullptr;
    // With no player vehicle there is no state to show, so the image keeps its last one.
    if (!vehicle) return;
    // The condition tests whether there is an answer at all, and *on is the answer: a stored false
    // still enters and hides the image.
    if (const std::optional<bool> on = FunctionOn(buttonType, *vehicle)) image->SetActive(*on);
}
