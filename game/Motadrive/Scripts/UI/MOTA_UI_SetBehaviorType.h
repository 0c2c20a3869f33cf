#pragma once
#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

/// The options dropdown of the behaviour preset, one entry per preset of the settings.
class MOTA_UI_SetBehaviorType : public MOTA_UIComponent {
  public:
    /// An index outside the presets is refused with an error line.
    void SetBehaviorType(int index);

    void OnEnable() override;
};
