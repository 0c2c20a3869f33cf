#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

class MOTA_UIManager;

/// A trigger volume that opens the vehicle UI's customisation panel when a vehicle with a
/// customizer drives in.
class MOTA_CustomizationStation : public MOTA_GenericComponent {
  public:
    void OnTriggerEnter(engine::Collider* other) override;

  private:
    /// The scene's first vehicle UI, looked up once it is there.
    MOTA_UIManager* UIManager();

    engine::Ref<MOTA_UIManager> _uiManager;
};
