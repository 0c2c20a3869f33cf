#include "demo/DemoScenes.h"

#include "demo/DemoMenu.h"
#include "demo/DemoStage.h"
#include "demo/DemoTrailers.h"
#include "engine/core/SceneManager.h"
#include "prefabs/Trailer.h"

namespace scenes {

namespace {
struct DemoSceneEntry {
    int buildIndex;
    const char* path;  ///< as the asset "MOTA_DemoScenes" names it
    void (*build)();
};
constexpr DemoSceneEntry kDemoScenes[] = {
    {4, "MOTA_Demo_AIO", BuildDemoHubScene},
    {5, "MOTA_Demo_City", BuildDemoCityScene},
    {6, "MOTA_Demo_BlankMobile", BuildDemoBlankScene},
    {7, "MOTA_Demo_Transport", BuildDemoTransportScene},
};
}  // namespace

void RegisterDemoScenes() {
    RegisterTrailerPrefab();
    for (const DemoSceneEntry& scene : kDemoScenes)
        engine::SceneManager::AddScene(scene.buildIndex, scene.path, scene.build);
}

/// The hub: the demo menu over a parked bus with its trailer on the hitch.
void BuildDemoHubScene() {
    demo::BuildField(200.0f);
    demo::AddVehicleManagers();
    demo::BuildDemoMenu();
    // Side on, the bus heading east with its trailer behind it.
    MOTA_CarController* bus = demo::PlaceBus({6.0f, 0.6f, 0.0f}, 90.0f);
    demo::CoupleTrailer(bus);
    demo::AddWatchingCamera({-12.0f, 6.0f, -28.0f}, {-10.0f, 1.0f, 0.0f});
}

}  // namespace scenes
