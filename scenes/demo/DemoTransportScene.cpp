#include "demo/DemoScenes.h"
#include "demo/DemoStage.h"
#include "demo/DemoTrailers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UiBuild.h"

#include "Motadrive/Scripts/UI/MOTA_UI_DashboardButton.h"

using namespace engine;

namespace scenes {

/// The trailer: the player's bus with a trailer on its hitch, and a second trailer parked on
/// its legs ahead; uncouple with the panel's button (or T) and back onto the other kingpin.
void BuildDemoTransportScene() {
    demo::BuildField(600.0f);
    demo::AddVehicleManagers();
    MOTA_CarController* bus = demo::PlaceBus({0.0f, 0.6f, 0.0f}, 0.0f);
    demo::CoupleTrailer(bus);
    demo::DriveOnLoad(bus);
    // Parked across the bus's path 60 m on, its kingpin towards the east.
    Instantiate("Trailer", {-8.0f, 0.0f, 60.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    demo::AddPlayerView();

    demo::DemoPanel panel("Trailer");
    Button* detach = panel.AddButton("Detach trailer (T)");
    auto* button = detach->gameObject()->AddComponent<MOTA_UI_DashboardButton>();
    button->buttonType = MOTA_UI_DashboardButton::ButtonType::TrailAttachDetach;
}

}  // namespace scenes
