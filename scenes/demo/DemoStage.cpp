/*
 * Supplies the pieces the demo scenes are assembled from: ground and light, managers, a bus, a
 * camera and a small button panel. A scene builder lays the field and the managers first, places
 * the bus, then adds either the player's view or a fixed camera. PlaceBus returns null when the
 * prefab gives no vehicle, so DriveOnLoad accepts null and does nothing. DemoPanel keeps a row
 * count that places each new line and sets the panel's height.
 */
#include "demo/DemoStage.h"

#include "art/GameArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "prefabs/PlayerCamera.h"
#include "ui/UiBuild.h"
#include "ui/VehicleCanvas.h"

#include "Motadrive/Scripts/Camera/MOTA_Camera.h"
#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

using namespace engine;

namespace scenes::demo {

namespace {
constexpr float kPanelWidth = 260.0f;  ///< px
constexpr float kRowHeight = 46.0f;    ///< px
const Color kPanelColor{0.0f, 0.0f, 0.0f, 0.55f};
const Color kButtonColor{0.2f, 0.45f, 0.8f, 1.0f};
}  // namespace

void BuildField(float size) {
    GameObject* field = Primitives::Create(PrimitiveType::Cube, "Field");
    field->transform()->SetPosition({0.0f, -0.5f, 0.0f});
    field->transform()->SetLocalScale({size, 1.0f, size});
    field->AddComponent<BoxCollider>();
    // One repeat of the grass covers 10 m whatever the field's size: 600 m gives 60 repeats each
    // way.
    art::Dress(field, art::Surface::Grass, {size / 10.0f, size / 10.0f});

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->type = LightType::Directional;
}

void AddVehicleManagers() {
    GameObject::Create("MOTA_SceneManager")->AddComponent<MOTA_SceneManager>();
    // The input manager outlives its scene: a second one would read every key twice.
    if (!MOTA_InputManager::Live())
        GameObject::Create("MOTA_InputManager")->AddComponent<MOTA_InputManager>();
}

MOTA_CarController* PlaceBus(const Vector3& position, float yaw) {
    GameObject* bus = Instantiate("CityBus", position, Quaternion::Euler(0.0f, yaw, 0.0f));
    return bus ? bus->GetComponent<MOTA_CarController>() : nullptr;
}

void DriveOnLoad(MOTA_CarController* bus) {
    if (!bus) return;
    // The listener runs after this function has returned, so it holds a Ref and asks it for the
    // bus again; a bus destroyed before the load event is then skipped instead of being reached
    // through a stale pointer.
    Ref<MOTA_CarController> player(bus);
    // Bound to the bus: once its scene has gone the handler is skipped.
    SceneManager::sceneLoaded().AddListener(bus, [player](Scene*, LoadSceneMode) {
        if (MOTA_CarController* vehicle = player.get())
            MOTA::RegisterPlayerVehicle(vehicle, true, true);
    });
}

VehicleCanvas AddPlayerView() {
    // An open field hides nothing, and a trailer on the hitch must not pull the chase camera
    // in between itself and the bus.
    BuildPlayerCamera()->useOcclusion = false;
    return BuildVehicleCanvas();
}

void AddWatchingCamera(const Vector3& position, const Vector3& target) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition(position);
    // The view direction is the difference of the two points, so they must not coincide.
    eye->transform()->SetForward(target - position);
    eye->AddComponent<Camera>();
}

DemoPanel::DemoPanel(const std::string& title) {
    Canvas* canvas = ui::MakeCanvas("Demo Panel", 20);
    root_ = ui::MakeImage("Panel", canvas->transform(),
                          {{0.0f, 1.0f}, {10.0f, -70.0f}, {kPanelWidth, kRowHeight}}, kPanelColor)
                ->transform();
    ui::MakeText("Title", root_, {{0.5f, 1.0f}, {0.0f, -4.0f}, {kPanelWidth, kRowHeight - 8.0f}},
                 title, 20.0f);
    // The title takes row 0, so the first button or mark goes to row 1.
    rows_ = 1;
}

// Reads rows_ before raising it: the first call places its row at y = -4 - 46 × 1 = -50, then
// grows the panel to 46 × 2 + 4 = 96 px. Call it once per line, since each call uses up a row.
ui::Place DemoPanel::NextRow() {
    const ui::Place row{{0.5f, 1.0f},
                        {0.0f, -4.0f - kRowHeight * static_cast<float>(rows_)},
                        {kPanelWidth - 20.0f, kRowHeight - 8.0f}};
    ++rows_;
    root_->GetComponent<RectTransform>()->SetSizeDelta(
        {kPanelWidth, kRowHeight * static_cast<float>(rows_) + 4.0f});
    return row;
}

Button* DemoPanel::AddButton(const std::string& label) {
    return ui::MakeButton(label, root_, NextRow(), kButtonColor, label);
}

GameObject* DemoPanel::AddMark(const std::string& text, const Color& color) {
    TextBase* mark = ui::MakeText(text, root_, NextRow(), text, 22.0f);
    mark->SetColor(color);
    // A hidden mark keeps its row, so showing it later moves nothing else.
    mark->gameObject()->SetActive(false);
    return mark->gameObject();
}

}  // namespace scenes::demo
