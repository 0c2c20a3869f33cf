#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
class Prefab;
class TextBase;
}  // namespace engine

class AdsManager;
class DataManager;

/// The bus route's heads-up display and the one object through which the bus, the
/// passengers, the refuel and repair offers and the vehicle component reach the screen. The
/// scene binds the ignition, pause, resume, home, restart and mission buttons to the public
/// operations.
class UIManager : public engine::Behaviour {
  public:
    static constexpr int kSelectedModeCityToCity = 1;

    static engine::Ref<UIManager> instance;
    /// The live HUD, else the scene's first one (stored); empty when there is none.
    static UIManager* Instance();

    engine::Ref<engine::TextBase> CurrencyText;
    engine::Ref<engine::GameObject> MissionStatement;   ///< the bus-stop route's
    engine::Ref<engine::GameObject> MissionStatement2;  ///< the city-to-city route's
    engine::Ref<engine::GameObject> Fader;              ///< carries a Fader and an Image
    engine::Ref<engine::GameObject> CoinParticleImage;
    engine::Ref<engine::GameObject> BusControls;
    engine::Ref<engine::GameObject> IgnitionButton;
    engine::Ref<engine::Image> CapacityFillImage;  ///< 0 … 1
    engine::Ref<engine::Image> DamageFillImage;    ///< 0 … 1
    engine::Ref<engine::Image> FuelFillImage;      ///< 0 … 1
    engine::Ref<engine::GameObject> PausePanel;
    engine::Ref<engine::GameObject> FailPanel;
    engine::Ref<engine::GameObject> WinPanel;
    std::shared_ptr<engine::Prefab> RepairCanvasTemplate;
    std::shared_ptr<engine::Prefab> FuelCanvasTemplate;
    engine::Ref<AdsManager> adsObject;
    bool isRepairPanelSpawned = false;
    bool isFuelPanelSpawned = false;

    AdsManager* AdsObject() const { return adsObject.get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Init();
    void OnClickIgition();
    /// Adds `v` to the profile's coins (kept within the int range) and shows the balance.
    void UpdateCoins(int v);
    void TurnOnCoins(int v);
    void TurnOffCoins();
    void ShowFailurePanel();
    void RepairPanel();
    void FuelPanel();
    void OnPressPause();
    void OnPressHome();
    void OnPressRestart();
    void OnPressResume();
    void OnPressOK_MissionStatement();

  private:
    /// The coin text follows every change of the balance, whoever makes it.
    void RefreshCoins();
    /// The offer made from `offer`, created once; any later request ends the run.
    void SpawnOffer(const std::shared_ptr<engine::Prefab>& offer, bool& spawned, const char* what);

    engine::Ref<DataManager> profile_;  ///< the profile whose coin changes the text follows
};
