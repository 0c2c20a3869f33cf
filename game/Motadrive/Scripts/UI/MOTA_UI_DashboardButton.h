#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

namespace engine {
class GameObject;
}

/// A dashboard button of the driving canvas: a click raises one of the input manager's
/// commands, and `imageOn` shows whether the matching function of the player vehicle is on.
class MOTA_UI_DashboardButton : public MOTA_UIComponent, public engine::IPointerClickHandler {
  public:
    enum class ButtonType {
        StartEngine,
        StopEngine,
        ABS,
        ESP,
        TCS,
        Headlights,
        LeftIndicator,
        RightIndicator,
        Low,
        Med,
        High,
        SH,
        GearUp,
        GearDown,
        HazardLights,
        ChangeCamera,
        SteeringHelper,
        TractionHelper,
        AngularDragHelper,
        TurnHelper,
        TrailAttachDetach,
        GearToggle,
        AutomaticGear_D,
        AutomaticGear_N,
        AutomaticGear_R,
        AutomaticGear_P,
        GearToggleAutomatic,
        GearToggleDNRP,
        GearToggleManual,
        Options,
    };

    ButtonType buttonType = ButtonType::StartEngine;
    /// Shown while the button's function is on.
    engine::Ref<engine::GameObject> imageOn;

    void OnEnable() override;
    void OnDisable() override;

    /// A click while a selectable on the same object refuses interaction does nothing.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// Raises the button's command (the trailer button uncouples the player vehicle's
    /// trailer), then refreshes `imageOn`.
    void OnClicked();
    /// Shows `imageOn` while the player vehicle has the button's function on.
    void CheckImage();
};
