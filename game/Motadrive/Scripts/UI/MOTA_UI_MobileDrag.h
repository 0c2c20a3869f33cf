#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

class MOTA_ShowroomCamera;

/// A screen area whose drags orbit the vehicle component's showroom camera.
class MOTA_UI_MobileDrag : public MOTA_UIComponent,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
  public:
    engine::Ref<MOTA_ShowroomCamera> showroomCamera;

    void Awake() override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData&) override {}
};
