#pragma once
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Minimap;
class Texture2D;
}  // namespace engine

class DataManager;

/// The gameplay scene's set-up of the bus route. On waking it switches on the bus the player
/// chose with its engine off, points the minimap at it, shows the route of the selected mode,
/// turns on the on-screen driving controls and thins the scene on small devices. The other
/// bus-route parts find the bus in use and the passenger skins here.
class GameManager : public engine::Behaviour {
  public:
    static constexpr int kSelectedModeCityToCity = 1;
    static constexpr int kLowMemoryMegabytes = 4000;  ///< MB; at most this is a small device

    static engine::Ref<GameManager> instance;
    /// The live set-up, else the scene's first one (stored); empty when there is none.
    static GameManager* Instance();

    engine::Ref<engine::GameObject> Environment;  ///< may be absent
    /// One bus root per car index of the garage, each with a MOTA_CarController and a
    /// BusController.
    std::vector<engine::Ref<engine::GameObject>> playerBuses;
    std::vector<std::shared_ptr<engine::Texture2D>> Passengers_HairTextures;
    /// Its length is the number of skins.
    std::vector<std::shared_ptr<engine::Texture2D>> Passengers_BodyTextures;
    engine::Ref<engine::Minimap> MiniMap;
    engine::Ref<engine::GameObject> playerBus;
    engine::Ref<engine::GameObject> BusStopsParent;
    engine::Ref<engine::GameObject> CityToCityObjects;
    engine::Ref<DataManager> dataManager;
    std::vector<engine::Ref<engine::GameObject>> OptimizationObjects;

    void Awake() override;
    void Start() override;

    void Optimize();

  private:
    void ActivatePlayerBus(int selectedCar);
    void ShowRoute(int selectedMode);
};
