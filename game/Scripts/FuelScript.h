#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AdsManager;

/// The refuel and the repair offer: both canvases carry one. So far it only gives up, which
/// ends the run; paying with coins or a video comes with the fuel tank and the damage model.
class FuelScript : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> bus;  ///< the bus in use when the offer starts
    engine::Ref<AdsManager> adsManager;   ///< the first ads service found when it starts

    void Start() override;

    /// Hides the offer and shows the failure panel.
    void ClosePanel();
};
