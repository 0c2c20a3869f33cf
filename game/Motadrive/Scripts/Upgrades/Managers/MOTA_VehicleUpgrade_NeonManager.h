#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeComponent.h"

namespace engine {
class Material;
}

class MOTA_VehicleUpgrade_Neon;

/// The underglow: one of the authored neon materials, or none.
class MOTA_VehicleUpgrade_NeonManager : public MOTA_UpgradeComponent {
  public:
    int index = -1;
    std::vector<std::shared_ptr<engine::Material>> neons;
    std::shared_ptr<engine::Material> neon_Null;

    /// The first neon part below the manager, else a new child "Neon" carrying one.
    MOTA_VehicleUpgrade_Neon* Neon();

    void Initialize();
    using MOTA_UpgradeComponent::Initialize;
    /// Shows the neon; a material outside `neons` is stored as -1.
    void Upgrade(std::shared_ptr<engine::Material> material);
    void DisableAll();
    void EnableAll();
    void Restore();

  private:
    engine::Ref<MOTA_VehicleUpgrade_Neon> _neon;
};
