/*
 * Sets up what the game's scenes draw on, then the scenes themselves: first the layer names, then
 * the ground effects and prefabs, and last the numbered scenes and the demo scenes. The layer
 * names come from the vehicle settings asset.
 */
#include "GameScenes.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "demo/DemoScenes.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Layers.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/GameplayScene.h"
#include "launcher/LauncherScene.h"
#include "menus/MenusScene.h"
#include "prefabs/CityBus.h"
#include "prefabs/GasStation.h"
#include "prefabs/RepairStation.h"
#include "prefabs/Skidmarks.h"
#include "prefabs/SpeedLimitZone.h"
#include "prefabs/SpikeStrip.h"
#include "prefabs/Teleporter.h"
#include "prefabs/TrafficCone.h"
#include "prefabs/TrafficLightPost.h"
#include "prefabs/TrafficSmallCar.h"
#include "prefabs/TrafficVan.h"
#include "prefabs/TransportTrigger.h"
#include "traffic/TrafficDemoScene.h"
#include "traffic/TrafficLayers.h"

namespace scenes {

namespace {
/// The project's own layers, named as the vehicle settings call them.
void RegisterGameLayers() {
    // Without the settings there are no names to give, so layers 8 to 11 are left as they were and
    // the remaining registration still goes ahead.
    const MOTA_Settings* settings = MOTA_Settings::Instance();
    if (!settings) return;
    engine::LayerMask::SetLayerName(8, settings->MOTALayer);
    engine::LayerMask::SetLayerName(9, settings->MOTAWheelColliderLayer);
    engine::LayerMask::SetLayerName(10, settings->MOTADetachablePartLayer);
    engine::LayerMask::SetLayerName(11, settings->MOTAPropLayer);
}
}  // namespace

void RegisterGameScenes() {
    RegisterGameLayers();
    RegisterTrafficLayers();
    RegisterGroundEffects();
    RegisterCityBusPrefab();
    RegisterTrafficSmallCarPrefab();
    RegisterTrafficVanPrefab();
    RegisterTrafficLightPostPrefab();
    RegisterGasStationPrefab();
    RegisterRepairStationPrefab();
    RegisterTeleporterPrefab();
    RegisterTransportTriggerPrefab();
    RegisterSpeedLimitZonePrefab();
    RegisterSpikeStripPrefab();
    RegisterTrafficConePrefab();
    RegisterGameplayPrefabs();
    // The build functions are handed over here, not called. The numbers are the build indices
    // scenes are loaded by, so they must stay in step with the callers: the menus' loading panel
    // leads to scene 2.
    engine::SceneManager::AddScene(0, "Launcher", BuildLauncherScene);
    engine::SceneManager::AddScene(1, "Menus", BuildMenusScene);
    engine::SceneManager::AddScene(2, "Gameplay", [] { BuildGameplayScene(); });
    RegisterTrafficDemoScene();
    RegisterDemoScenes();
}

}  // namespace scenes
