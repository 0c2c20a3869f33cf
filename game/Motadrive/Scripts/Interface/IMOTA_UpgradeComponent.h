#pragma once

class MOTA_CarController;

/// The upgrade managers: initialised by the hub after every part.
class IMOTA_UpgradeComponent {
  public:
    virtual ~IMOTA_UpgradeComponent() = default;
    virtual void Initialize(MOTA_CarController* connectedCarController) = 0;
};
