#pragma once
#include "engine/ui/EventHandlers.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

/// A demo menu button: a click has the demo menu load the scene of its `demoScene`.
class MOTA_UI_SceneSelector : public MOTA_UIComponent, public engine::IPointerClickHandler {
  public:
    enum class DemoScene {
        AIO,
        City,
        CitySelectVehicle,
        Damage,
        Transport,
        Blank,
        BlankAPI,
        BlankCustomization,
        BlankOverrideInputs,
    };

    DemoScene demoScene = DemoScene::AIO;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    /// Asks the demo menu to load the path the demo scenes asset keeps for `demoScene`; does
    /// nothing without a menu or without the asset.
    void OnClick();
};
