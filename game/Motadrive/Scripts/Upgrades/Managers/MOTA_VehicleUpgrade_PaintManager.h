#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"
#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeComponent.h"

class MOTA_VehicleUpgrade_Paint;

/// Paints the body (and the fitted spoiler with it) and keeps the authored colours to go back
/// to.
class MOTA_VehicleUpgrade_PaintManager : public MOTA_UpgradeComponent {
  public:
    std::vector<engine::Ref<MOTA_VehicleUpgrade_Paint>> paints;
    engine::Color color = MOTA_CustomizationLoadout::unpainted;
    /// One per entry of `paints`, in its order: the colour its material was authored with
    /// (white for a painter without material, which is never painted); taken once.
    std::vector<engine::Color> defaultColors;

    void Initialize();
    using MOTA_UpgradeComponent::Initialize;
    /// Body and spoilers take the colour; it is put into the loadout and stored.
    void Paint(engine::Color newColor);
    void PaintWithoutSave(engine::Color newColor);
    void Restore();
    /// `paints` := every painter below the manager, inactive ones included.
    void GetAllPainters();

  private:
    void Apply(engine::Color newColor);
};
