/*
 * Builds the garage: a 3D showroom with the buses on offer, and the canvas from which they are
 * viewed, bought and chosen. A VehicleSelection component ties the two together: BuildStage gives
 * it the buses and prices, BuildGaragePanel the bars, labels and button groups, and most buttons
 * call back into it. The stage has to come before the drag area, which needs the showroom camera
 * created with it. Buses and stage start hidden, and the canvas is returned for the navigator's
 * list.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_Drag.h"
#include "Scripts/CustomCamera.h"
#include "Scripts/Menu/LayerCull.h"
#include "_Template/Scripts/LevelSelectionManager.h"
#include "_Template/Scripts/UiPanelManager.h"
#include "_Template/Scripts/VehicleSelection.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "menus/MenuKit.h"
#include "menus/MenuPanels.h"
#include "prefabs/CityBusShell.h"
#include "prefabs/ShowroomCamera.h"

namespace scenes::menu {

namespace {

/// The buses of the garage, by bus index; the gameplay scene uses the same order.
struct BusOffer {
    const char* name;
    int price;  ///< coins
    engine::Color paint;
};
// Inserting a bus in the middle would shift the index of those after it and break the match with
// the gameplay scene; append instead.
const BusOffer kBuses[] = {
    {"City Runner", 0, {0.95f, 0.75f, 0.1f, 1.0f}},
    {"Metro Link", 1500, {0.2f, 0.55f, 0.9f, 1.0f}},
    {"Coach Liner", 3000, {0.85f, 0.2f, 0.2f, 1.0f}},
    {"Night Owl", 5000, {0.35f, 0.3f, 0.45f, 1.0f}},
};
constexpr int kVideosToUnlockAll = 3;
constexpr float kShowroomAimHeight = 1.4f;   ///< m, the middle of a bus's body
constexpr float kShowroomStartYaw = 215.0f;  ///< degrees
constexpr float kShowroomDistance = 15.0f;   ///< m from the aim point
constexpr float kShowroomHeight = 2.5f;      ///< m above it

// Colours just the object's own renderer, not its children, and does nothing when there is none.
void Paint(engine::GameObject* object, engine::Color color) {
    if (auto* renderer = object->GetComponent<engine::MeshRenderer>())
        renderer->material()->SetColor(color);
}

/// A bus in its livery and paint on its wheels, standing on the stage.
engine::GameObject* BuildBus(const BusOffer& offer, engine::Transform* stage) {
    engine::GameObject* bus = engine::GameObject::Create(offer.name, stage);
    Paint(AddCityBusShell(bus->transform()), offer.paint);
    // Where the driven bus has its axles.
    for (float z : {-2.6f, 3.3f})
        for (float x : {-1.12f, 1.12f}) {
            engine::GameObject* wheel =
                engine::Primitives::Create(engine::PrimitiveType::Cylinder, "Wheel");
            wheel->transform()->SetParent(bus->transform(), false);
            // The height is half the 1.0 scale across, which puts the bottom of a cylinder of unit
            // diameter at the bus's own ground level.
            wheel->transform()->SetLocalPosition({x, 0.5f, z});
            // A cylinder stands upright along y; the quarter turn about z lays that axis across
            // the bus. Scale applies before the turn, so 0.15 sets the width of the tyre and the
            // two 1.0 its diameter.
            wheel->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
            wheel->transform()->SetLocalScale({1.0f, 0.15f, 1.0f});
            Paint(wheel, palette::kDark);
        }
    // The buses all stand on the same spot, so each starts hidden and the selection shows the one
    // it wants.
    bus->SetActive(false);
    return bus;
}

/// The showroom: the stage with its buses, a light and the camera that orbits the bus shown.
engine::GameObject* BuildStage(VehicleSelection& garage, CustomCamera*& garageCamera) {
    engine::GameObject* stage = engine::GameObject::Create("GarageStage");
    engine::GameObject* floor =
        engine::Primitives::Create(engine::PrimitiveType::Cylinder, "Floor");
    floor->transform()->SetParent(stage->transform(), false);
    floor->transform()->SetLocalScale({18.0f, 0.1f, 18.0f});
    Paint(floor, {0.25f, 0.27f, 0.3f, 1.0f});
    for (const BusOffer& offer : kBuses) {
        // Both lists grow in the same pass, so cars[i] and carPrice[i] describe the same bus.
        garage.cars.emplace_back(BuildBus(offer, stage->transform()));
        garage.carPrice.push_back(offer.price);
    }
    // A child of the stage, so hiding the stage switches the light off as well.
    engine::GameObject* sun = engine::GameObject::Create("GarageLight", stage->transform());
    auto* light = sun->AddComponent<engine::Light>();
    light->type = engine::LightType::Directional;
    // A directional light has no place that matters, so this turn alone sets how the buses are
    // shaded.
    sun->transform()->SetLocalEulerAngles({50.0f, -30.0f, 0.0f});

    // The selected bus stands at the stage's centre; the showroom camera circles that spot,
    // turned so that it starts on the bus's front three-quarter view.
    engine::GameObject* spot = engine::GameObject::Create("ShowroomSpot", stage->transform());
    spot->transform()->SetLocalPosition({0.0f, kShowroomAimHeight, 0.0f});
    spot->transform()->SetLocalEulerAngles({0.0f, kShowroomStartYaw, 0.0f});
    CustomCamera* showroom = BuildShowroomCamera(spot);
    showroom->TPSDistance = kShowroomDistance;
    showroom->TPSHeight = kShowroomHeight;
    garageCamera = showroom;
    // The true argument makes the search include inactive objects.
    if (auto* camera = showroom->GetComponentInChildren<engine::Camera>(true)) {
        // No scenery surrounds the stage, so the empty part of the view is cleared to a plain dark
        // blue.
        camera->clearFlags = engine::CameraClearFlags::SolidColor;
        camera->backgroundColor = {0.12f, 0.16f, 0.24f, 1.0f};
        camera->gameObject()->AddComponent<engine::AudioListener>();
        camera->gameObject()->AddComponent<LayerCull>();
    }
    // Hidden once all parts are in place; VehicleSelection holds the stage and can switch it as a
    // whole.
    stage->SetActive(false);
    return stage;
}

// The filled image lies exactly over its track, so the part that isn't filled shows the track's
// duller colour. At a fill amount of 0.25, 45 of the 180 px are green.
engine::Image* Bar(const char* name, engine::Transform* parent, float y) {
    Label(std::string(name) + "Label", parent, {-95, y}, {150, 40}, name, 24,
          engine::TextAnchor::MiddleLeft);
    Panel(std::string(name) + "Track", parent, {80, y}, {180, 22}, palette::kQuiet);
    engine::Image* bar = Panel(name, parent, {80, y}, {180, 22}, palette::kGood);
    bar->type = engine::Image::Type::Filled;
    bar->fillMethod = engine::Image::FillMethod::Horizontal;
    bar->SetRaycastTarget(false);
    return bar;
}

}  // namespace

engine::Canvas* BuildGaragePanel(UiPanelManager& navigator) {
    engine::Canvas* canvas = RootCanvas("GaragePanel", 0);
    engine::Transform* root = canvas->transform();
    // The garage lives on its own object: the navigator hides the panel before it has woken.
    auto* garage = engine::GameObject::Create("VehicleSelection")->AddComponent<VehicleSelection>();
    CustomCamera* showroom = nullptr;
    // BuildStage hands back the camera through the reference besides returning the stage; showroom
    // is null before this call, so the drag area can't be built earlier.
    garage->garage = BuildStage(*garage, showroom);
    // Beneath the garage's buttons: a drag anywhere else orbits the bus.
    BuildShowroomDragArea(root, showroom)->transform()->SetAsFirstSibling();
    garage->noOfAdsToUnlockAll = kVideosToUnlockAll;
    garage->useRewardedVideo = true;

    Label("Title", root, {0, 300}, {600, 80}, "Garage", 48);
    engine::Image* specs = Panel("Stats", root, {-430, 170}, {380, 250}, {0.0f, 0.0f, 0.0f, 0.45f});
    // The rows are 55 px apart; from 80 down to -85 they stay within the panel's 125 px above and
    // below its centre.
    garage->engine = Bar("Engine", specs->transform(), 80);
    garage->brake = Bar("Brake", specs->transform(), 25);
    garage->handling = Bar("Handling", specs->transform(), -30);
    garage->controls = Bar("Controls", specs->transform(), -85);

    VehicleSelection* g = garage;
    // A bare rectangle without an image: it groups the controls so that they can be hidden
    // together, yet puts nothing over the drag area beneath.
    engine::GameObject* controls = Rect("VehiclesPanel", root, {0, 0}, kScreen)->gameObject();
    garage->vehiclesPanel = controls;
    engine::Transform* c = controls->transform();
    Button("Previous", c, {-560, -60}, {110, 110}, "<", palette::kQuiet, g,
           [g] { g->PreviousVehicle(); });
    Button("Next", c, {560, -60}, {110, 110}, ">", palette::kQuiet, g, [g] { g->NextVehicle(); });

    engine::Button* buy = Button("Buy", c, {0, -240}, {300, 90}, "", palette::kButton, g,
                                 [g] { g->BuyCurrentVehicle(); });
    Label("BuyLabel", buy->transform(), {-60, 0}, {140, 90}, "Buy", 32);
    // The price has a label of its own, so the garage can rewrite the amount and leave the word
    // beside it alone.
    garage->buyPrice = Label("Price", buy->transform(), {70, 0}, {140, 90}, "", 32);
    garage->buyBtn = buy->gameObject();

    // Takes the same place as the buy button. The garage holds both objects and can show one or
    // the other for the bus on view.
    engine::GameObject* go = Rect("GoOn", c, {0, -240}, {640, 90})->gameObject();
    Button("Drive", go->transform(), {-165, 0}, {300, 90}, "Drive", palette::kGood, g,
           [g] { g->NextPanel(); });
    Button("Levels", go->transform(), {165, 0}, {300, 90}, "Choose Level", palette::kButton, g, [] {
        // Looked up at the click, because the level screen comes from another builder and need not
        // exist while this panel is built. Without one the click does nothing.
        if (LevelSelectionManager* screen = LevelSelectionManager::Instance.get())
            screen->OpenLevelSelection();
    });
    garage->nextBtn = go;

    engine::Button* all = Button("UnlockAll", c, {480, -300}, {280, 70}, "Unlock All Buses",
                                 palette::kHighlight, g, [g] { g->BuyAllVehicles(); });
    // Button labels come out white, which is hard to read on this light yellow.
    if (engine::Text* label = all->GetComponentInChildren<engine::Text>())
        label->SetColor(palette::kDark);
    navigator.unlockAllVehiclesBtn = all->gameObject();
    Button("Back", c, {-520, -300}, {180, 70}, "Back", palette::kQuiet, g,
           [g] { g->BackFromGarege(); });
    return canvas;
}

}  // namespace scenes::menu
