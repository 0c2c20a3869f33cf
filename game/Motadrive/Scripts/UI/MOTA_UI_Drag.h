#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

class CustomCamera;

/// A screen area whose drags orbit the player camera while driving, or, flagged as the main
/// menu's, the menus' showroom camera.
class MOTA_UI_Drag : public MOTA_UIComponent,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  public:
    bool isMainMenu = false;
    engine::Ref<CustomCamera> myCamera;

    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
};
