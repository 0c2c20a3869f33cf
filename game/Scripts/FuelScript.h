#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class AdsManager;
class MOTA_FuelTank;

/// The refuel and the repair offer: both canvases carry one. The player pays 1000 coins or
/// watches a rewarded video, or gives up, which ends the run. Every payment is reported to
/// analytics under its own name; an offer that has been paid hides itself.
class FuelScript : public engine::Behaviour {
  public:
    static constexpr int kPrice = 1000;  ///< coins for a refuel or a repair

    engine::Ref<engine::GameObject> bus;  ///< the bus in use when the offer starts
    engine::Ref<AdsManager> adsManager;   ///< the first ads service found when it starts

    void Start() override;

    // Refuel canvas.
    void PayFuelTankPrice();
    void AddFullWithAd();
    // Repair canvas.
    void PayRepairWithCoins();
    void PayRepairWithads();
    /// Hides the offer and shows the failure panel.
    void ClosePanel();

    // Rewards of the videos asked for above.
    void NOCash();
    void FillFuelWithVideo();
    void PayRepairWithoutCOins();
    void Repairwithad();

  private:
    /// Fills the scene's first fuel tank and restarts the engine; false without a tank.
    bool Refuel();
    /// Lets the bus roll again, unless a stop cycle holds it at its stop.
    void ReleaseBus();
    void Hide();
    /// The rewarded video asked for through the HUD's ads service; false without one.
    bool AskVideo(void (FuelScript::*reward)());
};
