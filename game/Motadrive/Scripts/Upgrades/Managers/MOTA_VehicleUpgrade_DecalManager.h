#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeComponent.h"

namespace engine {
class Material;
}

class MOTA_VehicleUpgrade_Decal;

/// Decals at four places of the body: 0 front, 1 back, 2 left, 3 right.
class MOTA_VehicleUpgrade_DecalManager : public MOTA_UpgradeComponent {
  public:
    engine::Ref<MOTA_VehicleUpgrade_Decal> decalFront;
    engine::Ref<MOTA_VehicleUpgrade_Decal> decalBack;
    engine::Ref<MOTA_VehicleUpgrade_Decal> decalLeft;
    engine::Ref<MOTA_VehicleUpgrade_Decal> decalRight;
    int index_decalFront = -1;
    int index_decalBack = -1;
    int index_decalLeft = -1;
    int index_decalRight = -1;
    std::vector<std::shared_ptr<engine::Material>> decals;
    /// What a place shows while it carries no decal.
    std::shared_ptr<engine::Material> decal_Null;

    void Initialize();
    using MOTA_UpgradeComponent::Initialize;
    /// Shows the decal at the place; a material outside `decals` is stored as -1.
    void Upgrade(int location, std::shared_ptr<engine::Material> material);
    int FindMaterialIndex(const std::shared_ptr<engine::Material>& material) const;
    void DisableAll();
    void EnableAll();
    void Restore();

  private:
    MOTA_VehicleUpgrade_Decal* DecalAt(int location) const;
    int* IndexAt(int location);
    void ResetAll(bool show);
};
