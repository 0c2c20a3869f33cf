#include "GameScenes.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Layers.h"
#include "gameplay/GameplayFixture.h"

namespace scenes {

namespace {
/// The project's own layers, named as the vehicle settings call them.
void RegisterGameLayers() {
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
    RegisterGameplayPrefabs();
    // The launcher is still empty: the game's scenes are built on top of the engine later.
    engine::SceneManager::AddScene(0, "Launcher", [] {});
    // The small bus route stands in for the authored gameplay scene until it exists.
    engine::SceneManager::AddScene(2, "Gameplay", [] { BuildGameplayRoute(); });
}

}  // namespace scenes
