#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeComponent.h"

class MOTA_VehicleUpgrade_Siren;

/// Fits one of the authored sirens, or none.
class MOTA_VehicleUpgrade_SirenManager : public MOTA_UpgradeComponent {
  public:
    std::vector<engine::Ref<MOTA_VehicleUpgrade_Siren>> sirens;
    int sirenIndex = -1;

    void Initialize();
    using MOTA_UpgradeComponent::Initialize;
    /// -1 takes the siren off; an index past the list changes nothing (error line).
    void Upgrade(int index);
    void DisableAll();
    void EnableAll();
    void Restore();

  private:
    void ShowOnly(int index);
};
