/*
 * Builds the driving HUD in code: gauges, coin counter, minimap and compass, pedals, fade and
 * message panels on one canvas. BuildGameplayHud adds a UIManager to the canvas root and passes it
 * through the Build helpers, which fill its fields with the objects it works on and record the
 * controls callers need in the returned GameplayHud. Panels, gauges and pedals come from tables
 * whose member pointers say which field each new object goes into. RegisterOfferPrefabs supplies
 * the two offers that BuildGameplayHud looks up by name, so it belongs before the build. The
 * minimap and HideDuringStops functions work on the returned struct afterwards.
 */
#include "ui/GameplayHud.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Minimap.h"
#include "engine/ui/RectTransform.h"
#include "ui/ControlsCompanions.h"
#include "ui/UiBuild.h"

#include "Fader/Fader.h"
#include "Motadrive/Scripts/Inputs/MOTA_MobileInputs.h"
#include "Motadrive/Scripts/UI/MOTA_UIController.h"
#include "Scripts/FuelScript.h"
#include "Scripts/UIScripts/UIManager.h"

using namespace engine;
using scenes::ui::Place;

namespace scenes {

namespace {

const Color kPanelBack{0.05f, 0.07f, 0.12f, 0.92f};
const Color kDim{0.0f, 0.0f, 0.0f, 0.55f};
const Color kButton{0.16f, 0.45f, 0.78f, 1.0f};
const Color kGo{0.18f, 0.62f, 0.28f, 1.0f};
const Color kStop{0.75f, 0.2f, 0.18f, 1.0f};
const Color kCoin{0.98f, 0.78f, 0.18f, 1.0f};
const Color kGaugeBack{0.1f, 0.1f, 0.1f, 0.7f};
const Color kMapBack{0.07f, 0.09f, 0.11f, 0.88f};  ///< the town behind must not show through
const Color kMapRoad{0.78f, 0.8f, 0.82f, 1.0f};

/// The 200 px map spans 800 m: the blocks on either side of the bus and the next stop ahead.
constexpr float kMapPixelsPerMetre = 0.25f;
constexpr float kMapRoadMinWidth = 3.0f;  ///< px, so a narrow street still reads as a line

// Anchors are fractions of the parent with y pointing up, so offsets from a top or right edge are
// negative to lead inwards.
constexpr Vector2 kTopLeft{0.0f, 1.0f};
constexpr Vector2 kTopRight{1.0f, 1.0f};
constexpr Vector2 kTop{0.5f, 1.0f};
constexpr Vector2 kBottomLeft{0.0f, 0.0f};
constexpr Vector2 kBottomRight{1.0f, 0.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};

/// The panels and the fade draw above the level's own buttons and objective (5), so nothing
/// of the level shows through or takes a click while they are up; the fuel and repair offers
/// (10) and the level flow's result panels (20 and up) still come on top.
constexpr int kPanelSortingOrder = 8;

void RaiseAboveLevelHud(GameObject* object) {
    ui::SortOnItsOwn(object, kPanelSortingOrder);
}

using Handler = void (UIManager::*)();

// One button of a panel: the handler is called on the UIManager, and the slot is where the
// finished button is stored in GameplayHud. Names such as Home and Restart recur in several
// panels, so the slot, not the name, identifies a button.
struct PanelButtonSpec {
    const char* name;
    const char* label;
    Color color;
    Handler handler;
    Button* GameplayHud::*slot;
};

// The field is the UIManager member that receives the panel object. The body may be empty but not
// null, since BuildPanels reads its first character.
struct PanelSpec {
    const char* name;
    const char* title;
    const char* body;
    Ref<GameObject> UIManager::*field;
    std::vector<PanelButtonSpec> buttons;
};

// Both mission panels share one OK handler but have slots of their own, so the handler is not told
// which of the two was pressed.
const std::vector<PanelSpec>& Panels() {
    static const std::vector<PanelSpec> panels = {
        {"MissionStatement",
         "Bus route",
         "Stop at every bus stop: passengers get off and pay,\nthe waiting ones get on. Then "
         "drive on to the end of the route.",
         &UIManager::MissionStatement,
         {{"OK", "OK", kGo, &UIManager::OnPressOK_MissionStatement, &GameplayHud::missionOk}}},
        {"MissionStatement2",
         "City to city",
         "Drive the bus from this city to the next one.",
         &UIManager::MissionStatement2,
         {{"OK", "OK", kGo, &UIManager::OnPressOK_MissionStatement, &GameplayHud::missionOk2}}},
        {"PausePanel",
         "Paused",
         "",
         &UIManager::PausePanel,
         {{"Resume", "Resume", kGo, &UIManager::OnPressResume, &GameplayHud::resume},
          {"Home", "Home", kButton, &UIManager::OnPressHome, &GameplayHud::pauseHome},
          {"Restart", "Restart", kButton, &UIManager::OnPressRestart, &GameplayHud::pauseRestart}}},
        {"FailPanel",
         "Route failed",
         "The bus cannot go on.",
         &UIManager::FailPanel,
         {{"Home", "Home", kButton, &UIManager::OnPressHome, &GameplayHud::failHome},
          {"Restart", "Restart", kGo, &UIManager::OnPressRestart, &GameplayHud::failRestart}}},
        {"WinPanel",
         "Route complete",
         "The bus made it to the end of its route.",
         &UIManager::WinPanel,
         {{"Home", "Home", kButton, &UIManager::OnPressHome, &GameplayHud::winHome},
          {"Restart", "Play again", kButton, &UIManager::OnPressRestart,
           &GameplayHud::winRestart}}},
    };
    return panels;
}

struct GaugeSpec {
    const char* name;
    const char* label;
    Color color;
    float initialFill;
    Ref<Image> UIManager::*field;
};

// Fuel and health start full and seats start empty, which is what the bars show until something
// sets a new fill amount.
const std::vector<GaugeSpec>& Gauges() {
    static const std::vector<GaugeSpec> gauges = {
        {"Fuel", "FUEL", {0.95f, 0.6f, 0.1f, 1.0f}, 1.0f, &UIManager::FuelFillImage},
        {"Damage", "HEALTH", {0.3f, 0.85f, 0.35f, 1.0f}, 1.0f, &UIManager::DamageFillImage},
        {"Capacity", "SEATS", {0.3f, 0.6f, 1.0f, 1.0f}, 0.0f, &UIManager::CapacityFillImage},
    };
    return gauges;
}

// Each pedal is stored twice: in the MOTA_MobileInputs field that reads it and in the GameplayHud
// slot for callers.
struct PedalSpec {
    const char* name;
    const char* label;
    Place place;
    Color color;
    Ref<MOTA_UIController> MOTA_MobileInputs::*input;
    MOTA_UIController* GameplayHud::*slot;
};

const std::vector<PedalSpec>& Pedals() {
    static const std::vector<PedalSpec> pedals = {
        {"Throttle",
         "GAS",
         {kBottomRight, {-30, 30}, {120, 170}},
         kGo,
         &MOTA_MobileInputs::throttle,
         &GameplayHud::throttle},
        {"Brake",
         "BRAKE",
         {kBottomRight, {-170, 30}, {120, 120}},
         kStop,
         &MOTA_MobileInputs::brake,
         &GameplayHud::brake},
        {"SteerLeft",
         "<",
         {kBottomLeft, {30, 30}, {130, 130}},
         kButton,
         &MOTA_MobileInputs::left,
         &GameplayHud::steerLeft},
        {"SteerRight",
         ">",
         {kBottomLeft, {180, 30}, {130, 130}},
         kButton,
         &MOTA_MobileInputs::right,
         &GameplayHud::steerRight},
    };
    return pedals;
}

void BuildGauges(UIManager& hud, Transform* root) {
    RectTransform* group = ui::MakeRect("Gauges", root, {kTop, {0, -16}, {600, 44}});
    const auto& gauges = Gauges();
    for (size_t i = 0; i < gauges.size(); ++i) {
        const GaugeSpec& spec = gauges[i];
        // Subtracting 1 centres exactly three gauges, at -200, 0 and 200. A fourth entry would
        // land at 400, outside the group's 600 pixel width, so adding one means changing this
        // formula.
        const float x = (static_cast<float>(i) - 1.0f) * 200.0f;
        Image* back = ui::MakeImage(std::string(spec.name) + "Gauge", group,
                                    {kCentre, {x, 0}, {180, 40}}, kGaugeBack);
        Image* fill = ui::MakeImage(std::string(spec.name) + "Fill", back->transform(),
                                    {kCentre, {}, {172, 32}}, spec.color);
        // The Filled type makes the fill amount cut the bar's length. The label is a child of the
        // background rather than of the fill, and so is not tied to the bar.
        fill->type = Image::Type::Filled;
        fill->fillMethod = Image::FillMethod::Horizontal;
        fill->SetFillAmount(spec.initialFill);
        fill->SetRaycastTarget(false);
        ui::MakeText("Label", back->transform(), {kCentre, {}, {172, 32}}, spec.label, 18.0f);
        hud.*spec.field = fill;
    }
}

void BuildCoins(UIManager& hud, Transform* root) {
    Image* back = ui::MakeImage("Coins", root, {kTopLeft, {16, -16}, {220, 48}}, kGaugeBack);
    ui::MakeImage("CoinIcon", back->transform(), {{0.0f, 0.5f}, {8, 0}, {32, 32}}, kCoin);
    hud.CurrencyText =
        ui::MakeText("CurrencyText", back->transform(), {{1.0f, 0.5f}, {-12, 0}, {160, 40}}, "0",
                     26.0f, TextAnchor::MiddleRight);
    Image* effect =
        ui::MakeImage("CoinParticleImage", root, {kTopLeft, {240, -20}, {90, 40}}, kCoin);
    ui::MakeText("Fare", effect->transform(), {kCentre, {}, {90, 40}}, "+10", 24.0f);
    // The fare effect is built in full but starts hidden; the manager gets its object, not its
    // Image, so that it can be switched on and off as a whole with its text.
    effect->gameObject()->SetActive(false);
    hud.CoinParticleImage = effect->gameObject();
}

void BuildControls(UIManager& hud, GameplayHud& out, Transform* root) {
    RectTransform* controls = ui::MakeStretched("BusControls", root);
    out.controlsCompanions = controls->gameObject()->AddComponent<ControlsCompanions>();
    RectTransform* pedalsRoot = ui::MakeStretched("MobileControls", controls);
    // The input component goes on the HUD root, not on the controls it reads, so switching off
    // BusControls or the pedal group leaves the component's own object active.
    auto* mobile = root->gameObject()->AddComponent<MOTA_MobileInputs>();
    mobile->mobileCanvas = pedalsRoot->gameObject();
    for (const PedalSpec& spec : Pedals()) {
        Button* button = ui::MakeButton(spec.name, pedalsRoot, spec.place, spec.color, spec.label);
        auto* pedal = button->gameObject()->AddComponent<MOTA_UIController>();
        (*mobile).*spec.input = pedal;
        out.*spec.slot = pedal;
    }
    hud.BusControls = controls->gameObject();

    // A child of the root rather than of the controls, so hiding BusControls does not take the
    // ignition button away.
    out.ignition = ui::MakeButton("IgnitionButton", root, {kBottomRight, {-30, 220}, {140, 70}},
                                  kStop, "START");
    out.ignition->onClick.Add(&hud, &UIManager::OnClickIgition);
    hud.IgnitionButton = out.ignition->gameObject();

    // The game's one pause: it stops the clock at once. Under the controls root, so the stop
    // cycle takes it away with the pedals while the passengers leave and board.
    out.pause =
        ui::MakeButton("PauseButton", controls, {kTopRight, {-16, -16}, {64, 64}}, kButton, "II");
    out.pause->onClick.Add(&hud, &UIManager::OnPressPause);
}

void BuildMinimap(GameplayHud& out, Transform* root) {
    Image* frame = ui::MakeImage("MiniMap", root, {kTopRight, {-16, -96}, {200, 200}}, kMapBack);
    // The mask clips the content to the 200 pixel frame, as roads and markers are placed by world
    // position and can lie far outside it.
    frame->gameObject()->AddComponent<Mask>();
    auto* map = frame->gameObject()->AddComponent<Minimap>();
    map->pixelsPerMetre = kMapPixelsPerMetre;
    // With no size and a centred anchor, the content's own origin stands for the world's origin,
    // and its children are placed by offsets from that point.
    map->mapContent = ui::MakeRect("MapContent", frame->transform(), {kCentre, {}, {0, 0}});
    // Roads get a holder of their own, made before any marker. This keeps them ahead of the
    // markers in child order, whichever of the two a caller adds first.
    out.minimapRoads = ui::MakeRect("Roads", map->mapContent.get(), {kCentre, {}, {0, 0}});
    // The bus mark hangs on the frame, not on the content, so it stays in the middle while the map
    // moves beneath it.
    ui::MakeImage("Bus", frame->transform(), {kCentre, {}, {12, 12}}, kCoin)
        ->SetRaycastTarget(false);

    // Wide enough for the letters a quarter turn either side of the heading, whole.
    Image* bar = ui::MakeImage("CompassBar", root, {kTop, {0, -70}, {400, 30}}, kGaugeBack);
    bar->gameObject()->AddComponent<Mask>();
    RectTransform* strip = ui::MakeRect("CompassStrip", bar->transform(), {kCentre, {}, {0, 30}});
    // Each heading appears twice so the strip never runs out while it wraps round.
    static const std::pair<const char*, float> kHeadings[] = {
        {"N", 0.0f},   {"E", 90.0f},  {"S", 180.0f},  {"W", 270.0f},
        {"N", 360.0f}, {"E", 450.0f}, {"S", -180.0f}, {"W", -90.0f}};
    // Letters are spaced with the map's own pixels per degree, so the strip and the component that
    // uses it agree on scale. At a heading of 350 degrees the N placed at 360 is the one 10
    // degrees to the right; the N at 0 would be far off the bar.
    for (const auto& [letter, degrees] : kHeadings)
        ui::MakeText(letter, strip, {kCentre, {degrees * map->compassPixelsPerDegree, 0}, {30, 30}},
                     letter, 20.0f);
    ui::MakeImage("Heading", bar->transform(), {kCentre, {}, {2, 30}}, kCoin)
        ->SetRaycastTarget(false);
    map->compassStrip = strip;
    out.minimap = map;
}

void BuildFader(UIManager& hud, Transform* root) {
    GameObject* overlay = ui::MakeStretched("Fader", root)->gameObject();
    auto* image = overlay->AddComponent<Image>();
    image->SetColor(Color::black());
    // The overlay covers the whole canvas, so it must not catch the pointer while it is shown.
    image->SetRaycastTarget(false);
    RaiseAboveLevelHud(overlay);
    // The leading colons pick the global Fader type.
    overlay->AddComponent<::Fader>();
    overlay->SetActive(false);
    hud.Fader = overlay;
}

void BuildPanels(UIManager& hud, GameplayHud& out, Transform* root) {
    for (const PanelSpec& spec : Panels()) {
        RectTransform* panel = ui::MakeStretched(spec.name, root);
        RaiseAboveLevelHud(panel->gameObject());
        // The dim layer fills the screen and, unlike the fader's image, keeps its raycast setting,
        // as it is meant to hold clicks back from what lies behind.
        panel->gameObject()->AddComponent<Image>()->SetColor(kDim);
        // A panel without a message is only its title over its buttons.
        const bool message = *spec.body != '\0';
        Image* box = ui::MakeImage("Box", panel, {kCentre, {}, {620, message ? 320.0f : 200.0f}},
                                   kPanelBack);
        ui::MakeText("Title", box->transform(), {kTop, {0, -20}, {600, 60}}, spec.title, 40.0f);
        if (message)
            ui::MakeText("Body", box->transform(), {kCentre, {0, 20}, {580, 120}}, spec.body,
                         20.0f);
        const float count = static_cast<float>(spec.buttons.size());
        for (size_t i = 0; i < spec.buttons.size(); ++i) {
            const PanelButtonSpec& b = spec.buttons[i];
            // Centres any number of buttons at a spacing of 190: one sits at 0, two at -95 and 95,
            // three at -190, 0 and 190. Three buttons 170 wide span 550 pixels, which still fits
            // the 620 pixel box; four would not.
            const float x = (static_cast<float>(i) - (count - 1.0f) * 0.5f) * 190.0f;
            Button* button = ui::MakeButton(b.name, box->transform(),
                                            {{0.5f, 0.0f}, {x, 24}, {170, 60}}, b.color, b.label);
            button->onClick.Add(&hud, b.handler);
            out.*b.slot = button;
        }
        // Panels start hidden, and the manager is given the object to show later. The buttons are
        // already wired by then, so showing a panel needs no further set-up.
        panel->gameObject()->SetActive(false);
        hud.*spec.field = panel->gameObject();
    }
}

/// An offer canvas: its FuelScript on the root, a coin and a video payment and the give-up
/// button.
GameObject* BuildOffer(const char* name, const char* title, const char* body,
                       void (FuelScript::*payWithCoins)(), void (FuelScript::*payWithVideo)()) {
    // Each offer is a canvas separate from the HUD, with its own sorting order, and its buttons
    // call the FuelScript on that same canvas rather than the UIManager.
    Canvas* canvas = ui::MakeCanvas(name, 10);
    Transform* root = canvas->transform();
    auto* offer = root->gameObject()->AddComponent<FuelScript>();
    RectTransform* panel = ui::MakeStretched("Dim", root);
    panel->gameObject()->AddComponent<Image>()->SetColor(kDim);
    Image* box = ui::MakeImage("Box", panel, {kCentre, {}, {640, 320}}, kPanelBack);
    ui::MakeText("Title", box->transform(), {kTop, {0, -20}, {600, 60}}, title, 38.0f);
    ui::MakeText("Body", box->transform(), {kCentre, {0, 40}, {600, 80}}, body, 20.0f);
    // The price here is only label text. What is really charged is up to the payWithCoins handler,
    // so the two have to be kept in step by hand.
    Button* coins = ui::MakeButton("PayCoins", box->transform(),
                                   {{0.5f, 0.0f}, {-205, 24}, {190, 60}}, kCoin, "1000 coins");
    coins->onClick.Add(offer, payWithCoins);
    Button* video = ui::MakeButton("PayVideo", box->transform(), {{0.5f, 0.0f}, {0, 24}, {190, 60}},
                                   kGo, "Watch video");
    video->onClick.Add(offer, payWithVideo);
    Button* close = ui::MakeButton("Close", box->transform(), {{0.5f, 0.0f}, {205, 24}, {190, 60}},
                                   kStop, "Give up");
    close->onClick.Add(offer, &FuelScript::ClosePanel);
    return root->gameObject();
}

}  // namespace

GameplayHud BuildGameplayHud() {
    GameplayHud out;
    // Order 0 puts the HUD itself at the bottom; just the fade and the panels are lifted above
    // that, through RaiseAboveLevelHud.
    Canvas* canvas = ui::MakeCanvas("GameplayHud", 0);
    Transform* root = canvas->transform();
    auto* hud = root->gameObject()->AddComponent<UIManager>();
    out.manager = hud;

    BuildGauges(*hud, root);
    BuildCoins(*hud, root);
    BuildMinimap(out, root);
    BuildControls(*hud, out, root);
    BuildFader(*hud, root);
    BuildPanels(*hud, out, root);
    // These names have to match the ones used in RegisterOfferPrefabs. The manager receives
    // templates here, not offers already on screen.
    hud->FuelCanvasTemplate = Prefab::Find("FuelOffer");
    hud->RepairCanvasTemplate = Prefab::Find("RepairOffer");
    return out;
}

// World x becomes map x and world z becomes map y, while height is ignored. At 0.25 pixels per
// metre a point at x 400, z 200 is drawn at (100, 50). Without a map or its content the call does
// nothing.
void AddMinimapMarker(const GameplayHud& hud, const Vector3& world, Color color) {
    Minimap* map = hud.minimap;
    RectTransform* content = map ? map->mapContent.get() : nullptr;
    if (!content) return;
    const float scale = map->pixelsPerMetre;
    ui::MakeImage("Marker", content, {kCentre, {world.x * scale, world.z * scale}, {10, 10}}, color)
        ->SetRaycastTarget(false);
}

// The size is in metres along world x and z, and no rotation is applied, so a road has to run
// along one of the axes. A street 8 m wide and 200 m long would be 2 by 50 pixels and is drawn as
// 3 by 50.
void AddMinimapRoad(const GameplayHud& hud, const Vector3& centre, Vector2 size) {
    Minimap* map = hud.minimap;
    if (!map || !hud.minimapRoads) return;
    const float scale = map->pixelsPerMetre;
    const Vector2 drawn{std::max(size.x * scale, kMapRoadMinWidth),
                        std::max(size.y * scale, kMapRoadMinWidth)};
    ui::MakeImage("Road", hud.minimapRoads, {kCentre, {centre.x * scale, centre.z * scale}, drawn},
                  kMapRoad)
        ->SetRaycastTarget(false);
}

// Adds the object to the list kept by the component on the controls object, so the const struct
// itself is unchanged. A null object or a HUD without that component is ignored; adding the same
// object twice lists it twice.
void HideDuringStops(const GameplayHud& hud, GameObject* object) {
    if (hud.controlsCompanions && object) hud.controlsCompanions->companions.emplace_back(object);
}

// Registers builder functions rather than finished objects. Both offers share the layout from
// BuildOffer and differ in their texts and in the two FuelScript methods their payment buttons
// call.
void RegisterOfferPrefabs() {
    Prefab::Register("FuelOffer", [] {
        return BuildOffer("FuelOffer", "Out of fuel", "The tank is empty. Refill it to drive on.",
                          &FuelScript::PayFuelTankPrice, &FuelScript::AddFullWithAd);
    });
    Prefab::Register("RepairOffer", [] {
        return BuildOffer("RepairOffer", "Bus wrecked",
                          "The bus is too damaged to drive on. Repair it to go on.",
                          &FuelScript::PayRepairWithCoins, &FuelScript::PayRepairWithads);
    });
}

}  // namespace scenes
