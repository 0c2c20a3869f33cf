#pragma once
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeComponent.h"

class MOTA_VehicleUpgrade_Spoiler;

/// Fits one of the authored spoilers, or none, painted like the body.
class MOTA_VehicleUpgrade_SpoilerManager : public MOTA_UpgradeComponent {
  public:
    std::vector<engine::Ref<MOTA_VehicleUpgrade_Spoiler>> spoilers;
    int spoilerIndex = -1;
    bool paintSpoilers = true;

    void Initialize();
    using MOTA_UpgradeComponent::Initialize;
    /// -1 takes the spoiler off; an index past the list changes nothing (error line).
    void Upgrade(int index);
    /// Every spoiler takes the colour while one is fitted.
    void Paint(engine::Color newColor);
    void DisableAll();
    void EnableAll();
    void Restore();

  private:
    void ShowOnly(int index);
    void PaintWithLoadout();
};
