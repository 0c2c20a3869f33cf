/*
 * Builds the traffic demonstration: the lane network with a parked bus, a spawner, a chase camera
 * and a control panel. The demo component sits in the middle: it holds the panel's read-outs and
 * some of its controls, while the panel's buttons and listeners call back into it. The builder
 * therefore makes the camera first, then the demo component, then the panel. Panel controls are
 * stacked by a layout that counts rows, so the order of the calls is the order on screen.
 */
#include "traffic/TrafficDemoScene.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/data/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "prefabs/CityBus.h"
#include "prefabs/TrafficSmallCar.h"
#include "prefabs/TrafficVan.h"
#include "traffic/TestLaneNetwork.h"

#include "Flowtide/Scripts/FLW_Demo.h"
#include "Flowtide/Scripts/FLW_DemoCamera.h"
#include "Flowtide/Scripts/FLW_SceneManager.h"
#include "Flowtide/Scripts/FLW_TrafficSpawner.h"

using namespace engine;

namespace scenes {

namespace {

constexpr int kBuildIndex = 3;
constexpr float kRowHeight = 34.0f;    ///< px between two controls of the panel
constexpr float kPanelWidth = 300.0f;  ///< px

const Color kPanelColor{0.0f, 0.0f, 0.0f, 0.55f};
const Color kTrackColor{0.25f, 0.25f, 0.25f, 1.0f};
const Color kFillColor{0.2f, 0.7f, 1.0f, 1.0f};
const Color kButtonColor{0.2f, 0.45f, 0.8f, 1.0f};

/// A child rect filling the part of `parent` between the two anchors, `left` px in from the
/// left edge.
RectTransform* Inside(const char* name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax,
                      float left = 0.0f) {
    // When the two anchors share an x and `left` is 0, the rect has no width until something else
    // sets it. The pivot on the left edge makes such a width grow to the right.
    GameObject* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetAnchorMin(anchorMin);
    rect->SetAnchorMax(anchorMax);
    rect->SetPivot({0.0f, 0.5f});
    rect->SetOffsetMin({left, 0.0f});
    rect->SetOffsetMax({0.0f, 0.0f});
    return rect;
}

/// Lays the panel's controls out top to bottom in the screen's upper-left corner.
class PanelLayout {
  public:
    explicit PanelLayout(Transform* canvas) : canvas_(canvas) {}

    RectTransform* Row(const std::string& name, float width = kPanelWidth - 20.0f) {
        GameObject* object = GameObject::Create(name, canvas_);
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchorMin({0.0f, 1.0f});
        rect->SetAnchorMax({0.0f, 1.0f});
        rect->SetPivot({0.0f, 1.0f});
        rect->SetSizeDelta({width, kRowHeight - 6.0f});
        // Rows hang from the canvas's top edge, y pointing up: row 0 starts 10 px down and row 3
        // at -10 - 34 × 3 = -112. Each is 28 px high, which leaves 6 px to the next.
        rect->SetAnchoredPosition({10.0f, -10.0f - kRowHeight * rows_});
        ++rows_;
        return rect;
    }

    Text* Label(const std::string& text) {
        auto* label = Row(text)->gameObject()->AddComponent<Text>();
        label->SetText(text);
        label->SetFontSize(18.0f);
        return label;
    }

    // Takes two rows, one for the caption and one for the track.
    Slider* MakeSlider(const std::string& caption, float min, float max, float value,
                       bool interactable = true) {
        Label(caption);
        RectTransform* rect = Row(caption + " Slider");
        rect->gameObject()->AddComponent<Image>()->SetColor(kTrackColor);
        // Both anchors lie on the left edge: the fill has no width of its own and is left to the
        // slider, which gets it as fillRect.
        RectTransform* fillRect = Inside("Fill", rect, {0.0f, 0.0f}, {0.0f, 1.0f});
        fillRect->gameObject()->AddComponent<Image>()->SetColor(kFillColor);
        auto* slider = rect->gameObject()->AddComponent<Slider>();
        slider->fillRect = fillRect;
        // The range goes in before the value, so that a start such as 300 is set against 100 to
        // 400 and not against the slider's default range.
        slider->SetMinValue(min);
        slider->SetMaxValue(max);
        slider->SetValue(value);
        slider->SetInteractable(interactable);
        return slider;
    }

    Toggle* MakeToggle(const std::string& caption, bool on) {
        RectTransform* rect = Row(caption);
        auto* box = rect->gameObject()->AddComponent<Image>();
        box->SetColor(kTrackColor);
        RectTransform* markRect = Inside("Checkmark", rect, {0.0f, 0.0f}, {0.0f, 1.0f});
        // The mark's anchors meet on the left edge, so it needs a width: 28 px, the height of the
        // row, makes it a square.
        markRect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, kRowHeight - 6.0f);
        GameObject* mark = markRect->gameObject();
        mark->AddComponent<Image>()->SetColor(kFillColor);
        RectTransform* captionRect =
            Inside("Label", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, kRowHeight + 4.0f);
        auto* text = captionRect->gameObject()->AddComponent<Text>();
        text->SetText(caption);
        text->SetFontSize(18.0f);
        auto* toggle = rect->gameObject()->AddComponent<Toggle>();
        toggle->targetGraphic = box;
        toggle->graphic = mark->GetComponent<Image>();
        // Shows the starting state without calling any listener.
        toggle->SetIsOnWithoutNotify(on);
        return toggle;
    }

    Button* MakeButton(const std::string& caption) {
        RectTransform* rect = Row(caption);
        auto* image = rect->gameObject()->AddComponent<Image>();
        image->SetColor(kButtonColor);
        auto* text =
            Inside("Label", rect, {0.0f, 0.0f}, {1.0f, 1.0f})->gameObject()->AddComponent<Text>();
        text->SetText(caption);
        text->SetFontSize(18.0f);
        text->SetAlignment(TextAnchor::MiddleCenter);
        auto* button = rect->gameObject()->AddComponent<Button>();
        button->targetGraphic = image;
        return button;
    }

    // Adds 20 px of margin to the rows; final only once the last row has been added.
    float height() const { return 20.0f + kRowHeight * rows_; }

  private:
    Transform* canvas_;
    int rows_ = 0;
};

void BuildPanel(FLW_Demo* demo) {
    GameObject* canvasObject = GameObject::Create("FLW_DemoCanvas");
    canvasObject->AddComponent<RectTransform>();
    canvasObject->AddComponent<Canvas>();

    // Made before the rows, so it comes ahead of them among the canvas's children. Its size has to
    // wait until the end, when the row count is known.
    GameObject* backdrop = GameObject::Create("Panel", canvasObject->transform());
    auto* backdropRect = backdrop->AddComponent<RectTransform>();
    backdrop->AddComponent<Image>()->SetColor(kPanelColor);

    PanelLayout panel(canvasObject->transform());
    demo->trafficCounter = panel.Label("Vehicles: 0");
    // Not interactable: the three pedals are read-outs for the demo to fill, not controls to drag.
    demo->throttle = panel.MakeSlider("Throttle", 0.0f, 1.0f, 0.0f, false);
    demo->brake = panel.MakeSlider("Brake", 0.0f, 1.0f, 0.0f, false);
    demo->clutch = panel.MakeSlider("Clutch", 0.0f, 1.0f, 0.0f, false);
    panel.MakeButton("Next car")->onClick.Add(demo, &FLW_Demo::Change);

    // The start value matches the spawner's maximumActiveVehicles of 30 set in
    // BuildTrafficDemoScene. No listener is attached yet when it is set, so the demo isn't told of
    // it and the two have to be changed together.
    Slider* intensity = panel.MakeSlider("Traffic density", 0.0f, 50.0f, 30.0f);
    intensity->SetWholeNumbers(true);
    // The demo's setter takes the control and not its value, so the lambda ignores the float and
    // passes the captured slider.
    intensity->onValueChanged.AddListener(
        demo, [demo, intensity](float) { demo->SetIntensity(intensity); });
    GameObject* stress = panel.MakeButton("Stress test: 200 cars")->gameObject();
    stress->GetComponent<Button>()->onClick.Add(demo, &FLW_Demo::SetStressTest);
    // Hidden, but handed to the demo so that it can be shown later. Its row stays counted, so the
    // controls below need not move when it appears.
    stress->SetActive(false);
    demo->stressButton = stress;

    Slider* radius = panel.MakeSlider("Radius", 100.0f, 400.0f, 300.0f);
    radius->onValueChanged.AddListener(demo, [demo, radius](float) { demo->SetRadius(radius); });
    Slider* timeScale = panel.MakeSlider("Time scale", 0.0f, 2.0f, 1.0f);
    timeScale->onValueChanged.AddListener(
        demo, [demo, timeScale](float) { demo->SetTimescale(timeScale); });
    demo->timeScaleSlider = timeScale;

    Toggle* behind = panel.MakeToggle("Spawn only ahead", false);
    behind->onValueChanged.AddListener(
        demo, [demo, behind](bool) { demo->SetSpawnBehindCamera(behind); });
    Toggle* disable = panel.MakeToggle("Switch off cars behind", false);
    disable->onValueChanged.AddListener(
        demo, [demo, disable](bool) { demo->SetDisableBehindCamera(disable); });
    Toggle* lod = panel.MakeToggle("Level of detail", true);
    lod->onValueChanged.AddListener(demo, [demo, lod](bool) { demo->SetOptimization(lod); });
    panel.MakeButton("Restart")->onClick.Add(demo, &FLW_Demo::ResetScene);

    backdropRect->SetAnchorMin({0.0f, 1.0f});
    backdropRect->SetAnchorMax({0.0f, 1.0f});
    backdropRect->SetPivot({0.0f, 1.0f});
    // Nineteen rows by now, the hidden button's included: 20 + 34 × 19 = 666 px.
    backdropRect->SetSizeDelta({kPanelWidth, panel.height()});
    backdropRect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace

// The prefabs are registered first because the spawner's list and the parked bus look them up by
// name further down.
void BuildTrafficDemoScene() {
    RegisterCityBusPrefab();
    RegisterTrafficSmallCarPrefab();
    RegisterTrafficVanPrefab();
    BuildTestLaneNetwork();
    GameObject::Create("FLW_SceneManager")->AddComponent<FLW_SceneManager>();

    GameObject* sun = GameObject::Create("Sun");
    sun->transform()->SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun->AddComponent<Light>()->type = engine::LightType::Directional;

    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.0f, 60.0f, -120.0f});
    eye->transform()->LookAt(Vector3::zero());
    auto* camera = eye->AddComponent<Camera>();
    auto* chase = eye->AddComponent<FLW_DemoCamera>();
    chase->pickRandomVehicleOnStart = true;

    auto* spawner = GameObject::Create("FLW_TrafficSpawner")->AddComponent<FLW_TrafficSpawner>();
    spawner->trafficVehicles = {{Prefab::Find("FLW_SmallCar"), 40}, {Prefab::Find("FLW_Van"), 20}};
    spawner->maximumActiveVehicles = 30;
    spawner->mainCamera = camera;

    // Parked at the kerb of the loop's south side, where the cars' rays can see it.
    Instantiate("CityBus", {40.0f, 0.6f, -65.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));

    auto* demo = GameObject::Create("FLW_Demo")->AddComponent<FLW_Demo>();
    demo->demoCamera = chase;
    BuildPanel(demo);
}

void RegisterTrafficDemoScene() {
    SceneManager::AddScene(kBuildIndex, "FLW_Demo", BuildTrafficDemoScene);
}

}  // namespace scenes
