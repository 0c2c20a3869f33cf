#pragma once
#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

/// A world-space label that turns to face the main camera.
class MOTA_UI_3DText : public MOTA_UIComponent {
  public:
    void Update() override;
};
