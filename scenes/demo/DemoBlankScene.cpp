#include "demo/DemoScenes.h"
#include "demo/DemoStage.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Recorder.h"

using namespace engine;

namespace scenes {

/// The recorder: the player's bus with a drive recorder on an open field; record a drive, then
/// replay it: the bus drives the recorded motion again from where it stands.
void BuildDemoBlankScene() {
    demo::BuildField(600.0f);
    demo::AddVehicleManagers();
    MOTA_CarController* bus = demo::PlaceBus({0.0f, 0.6f, 0.0f}, 0.0f);
    if (bus) {
        auto* holder = bus->gameObject()->GetComponentInChildren<MOTA_OtherAddons>(true);
        GameObject::Create("MOTA_Recorder", holder->transform())->AddComponent<MOTA_Recorder>();
        demo::DriveOnLoad(bus);
    }
    VehicleCanvas canvas = demo::AddPlayerView();
    demo::DemoPanel panel("Recorder");
    panel.AddButton("Record or stop (R)")
        ->onClick.Add(static_cast<void (*)()>(&MOTA_InputManager::Record));
    panel.AddButton("Replay or stop (P)")
        ->onClick.Add(static_cast<void (*)()>(&MOTA_InputManager::Replay));
    // The vehicle canvas shows these while the recorder records or replays.
    if (MOTA_UIManager* manager = canvas.manager) {
        manager->recording = panel.AddMark("Recording", {1.0f, 0.3f, 0.25f, 1.0f});
        manager->replaying = panel.AddMark("Replaying", {0.3f, 1.0f, 0.4f, 1.0f});
    }
}

}  // namespace scenes
