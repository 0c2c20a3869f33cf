#pragma once
#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

/// The options dropdown of the on-screen controller: touch screen, gyro, steering wheel,
/// joystick.
class MOTA_UI_SetMobileController : public MOTA_UIComponent {
  public:
    /// Entries 0 to 3; any other index changes nothing.
    void SetMobileController(int index);

    void OnEnable() override;
};
