#pragma once
#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// A trigger volume that opens the vehicle UI's customisation panel when a vehicle with a
/// customizer drives in.
class MOTA_CustomizationStation : public MOTA_GenericComponent {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
};
