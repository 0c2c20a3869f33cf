#pragma once
#include <vector>

#include "_Template/Scripts/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UiPanelManager;

/// The menus' garage (panel 3): one bus on show at a time with four stat bars,
/// browsing with wrap-around, buying with coins, unlocking every bus for rewarded videos and
/// going on with the bus on show. `vehicleIndex` is also the index of the profile's
/// "UnlockCar" flag.
class VehicleSelection : public engine::Behaviour {
  public:
    static engine::Ref<VehicleSelection> Instance;

    engine::Ref<engine::GameObject> garage;  ///< the showroom stage
    std::vector<engine::Ref<engine::GameObject>> cars;
    std::vector<int> carPrice;  ///< coins, by bus index
    engine::Ref<engine::Image> engine;
    float eValue = 0.0f;
    engine::Ref<engine::Image> brake;
    float bValue = 0.0f;
    engine::Ref<engine::Image> handling;
    float hValue = 0.0f;
    engine::Ref<engine::Image> controls;
    float cValue = 0.0f;
    int noOfAdsToUnlockAll = 0;
    bool useRewardedVideo = true;
    engine::Ref<engine::GameObject> vehiclesPanel;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::GameObject> nextBtn;
    engine::Ref<engine::TextBase> buyPrice;
    int vehicleIndex = 0;  ///< the bus on show
    engine::Ref<UiPanelManager> uiPanelManager;
    engine::Ref<DataManager> dataManager;
    float addUpValue = 0.0f;
    int cacheIndex = 0;

    static constexpr float kBarSeconds = 1.0f;  ///< s for a bar to grow to its value

    void Awake() override;
    void Start() override;

    void OpenGarege();
    void NextVehicle();
    void PreviousVehicle();
    void BuyCurrentVehicle();
    void UnlockCurrentVehicle();
    void BuyAllVehicles();
    void UnlockAllVehiclesOnAds();
    void NextPanel();
    void BackFromGarege();

    /// Stores the bus on show as the selected bus when it is unlocked; every road forward out
    /// of the garage calls it.
    void StoreShownVehicle();
    bool IsUnlocked() const;
    bool AllUnlocked();

  private:
    void RestartStatBars();
    void BaseValues();
    void ShowCar(bool shown);
    void ShowButtons();
    void ShowPrice();
    /// Hides the navigator's all-buses button once every bus is unlocked, however that came.
    void HideOfferWhenAllUnlocked();
    int Count() const { return static_cast<int>(cars.size()); }
};
