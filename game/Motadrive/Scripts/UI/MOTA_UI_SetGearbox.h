#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/UI/MOTA_UIComponent.h"

class MOTA_CarController;

/// The options dropdown of the player vehicle's transmission. Its entries run automatic,
/// automatic with drive-neutral-reverse-park, manual: not the order of the enumeration.
class MOTA_UI_SetGearbox : public MOTA_UIComponent {
  public:
    engine::Ref<MOTA_CarController> currentCarController;

    void GetGearbox(int index);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void OnVehicleChangedToVehicle(MOTA_CarController* carController);
};
