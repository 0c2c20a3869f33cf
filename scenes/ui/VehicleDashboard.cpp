#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiBuild.h"
#include "ui/VehicleCanvas.h"

#include "Motadrive/Scripts/Inputs/MOTA_InputManager.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"

using namespace engine;
using scenes::ui::Place;

namespace scenes {

namespace {

/// Dark enough that the bus behind it does not show through as dark patches.
const Color kDial{0.06f, 0.08f, 0.12f, 0.94f};
const Color kNeedle{0.95f, 0.3f, 0.2f, 1.0f};
const Color kLamp{1.0f, 0.75f, 0.2f, 1.0f};
const Color kGauge{0.2f, 0.75f, 0.35f, 1.0f};
const Color kGearButton{0.25f, 0.25f, 0.3f, 0.9f};

constexpr Vector2 kBottomCentre{0.5f, 0.0f};
constexpr Vector2 kCentre{0.5f, 0.5f};

/// A low strip at the bottom edge, between the steering buttons and the pedals, so the road
/// ahead stays in view: the rev dial on the left, the speed in the middle, gear and fuel on the
/// right, the lamps along the top.
constexpr Vector2 kDialSize{340.0f, 124.0f};  ///< px
constexpr float kDialLift = 8.0f;             ///< px above the screen's bottom edge
constexpr float kSideColumn = 112.0f;         ///< px from the centre to the dial and gear columns
constexpr float kLampRow = 46.0f;             ///< px above the centre
constexpr Vector2 kLampSize{44.0f, 20.0f};    ///< px

/// The dial's needle points up at 0 rpm and sweeps 240 degrees clockwise up to 8000 rpm.
constexpr float kNeedleRest = 120.0f;           ///< degrees about z
constexpr float kNeedleDegreesPerRpm = -0.03f;  ///< degrees per rpm

struct TextSpec {
    const char* name;
    Vector2 offset;
    float size;
    Ref<TextBase> MOTA_UIManager::*field;
};

const std::vector<TextSpec>& Texts() {
    static const std::vector<TextSpec> texts = {
        {"Speed", {0.0f, 8.0f}, 40.0f, &MOTA_UIManager::speedText},
        {"RPM", {-kSideColumn, -42.0f}, 16.0f, &MOTA_UIManager::RPMText},
        {"Gear", {kSideColumn, 8.0f}, 36.0f, &MOTA_UIManager::gearText},
    };
    return texts;
}

struct LampSpec {
    const char* name;
    const char* label;
    float x;
    Ref<Image> MOTA_UIManager::*field;
};

const std::vector<LampSpec>& Lamps() {
    static const std::vector<LampSpec> lamps = {
        {"Left", "<", -140.0f, &MOTA_UIManager::left},
        {"Headlights", "HL", -84.0f, &MOTA_UIManager::headlights},
        {"ABS", "ABS", -28.0f, &MOTA_UIManager::ABS},
        {"ESP", "ESP", 28.0f, &MOTA_UIManager::ESP},
        {"TCS", "TCS", 84.0f, &MOTA_UIManager::TCS},
        {"Right", ">", 140.0f, &MOTA_UIManager::right},
    };
    return lamps;
}

/// A caption under a reading.
struct CaptionSpec {
    const char* text;
    Vector2 offset;
};

/// The fuel bar under the gear, its caption to its left. The buses carry no nitrous, so the
/// dashboard has no bar for it.
constexpr Place kFuelGauge{kCentre, {kSideColumn + 14.0f, -44.0f}, {62.0f, 10.0f}};
constexpr CaptionSpec kCaptions[] = {{"km/h", {0.0f, -26.0f}},
                                     {"Gear", {kSideColumn, -26.0f}},
                                     {"Fuel", {kSideColumn - 40.0f, -44.0f}},
                                     {"rpm", {-kSideColumn + 40.0f, -42.0f}}};

using Command = void (*)();

struct GearButtonSpec {
    const char* name;
    const char* label;
    Vector2 offset;
    Command command;
    Ref<GameObject> MOTA_UIManager::*field;
};

const std::vector<GearButtonSpec>& GearButtons() {
    static const std::vector<GearButtonSpec> buttons = {
        {"GearUp", "+", {210.0f, 32.0f}, &MOTA_InputManager::GearShiftUp, &MOTA_UIManager::gearUp},
        {"GearDown",
         "-",
         {210.0f, -32.0f},
         &MOTA_InputManager::GearShiftDown,
         &MOTA_UIManager::gearDown},
    };
    return buttons;
}

struct SelectorSpec {
    const char* label;
    MOTA_SemiAutomaticDNRPGear gear;
};

constexpr SelectorSpec kSelector[] = {{"D", MOTA_SemiAutomaticDNRPGear::D},
                                      {"N", MOTA_SemiAutomaticDNRPGear::N},
                                      {"R", MOTA_SemiAutomaticDNRPGear::R},
                                      {"P", MOTA_SemiAutomaticDNRPGear::P}};

/// The drive-neutral-reverse-park selector, a column of four buttons left of the dial.
GameObject* BuildSelector(Transform* board) {
    RectTransform* column =
        ui::MakeRect("DNRP", board, {{0.5f, 0.5f}, {-210.0f, 0.0f}, {50.0f, 200.0f}});
    float y = 75.0f;
    for (const SelectorSpec& spec : kSelector) {
        Button* button = ui::MakeButton(
            spec.label, column, {{0.5f, 0.5f}, {0.0f, y}, {46.0f, 46.0f}}, kGearButton, spec.label);
        const MOTA_SemiAutomaticDNRPGear gear = spec.gear;
        button->onClick.AddListener([gear] { MOTA_InputManager::AutomaticGear(gear); });
        y -= 50.0f;
    }
    column->gameObject()->SetActive(false);
    return column->gameObject();
}

}  // namespace

void BuildVehicleDashboard(GameObject* canvas, MOTA_UIManager& manager, VehicleCanvas& built) {
    Image* dial = ui::MakeImage("Dashboard", canvas->transform(),
                                {kBottomCentre, {0.0f, kDialLift}, kDialSize}, kDial);
    Transform* board = dial->transform();
    manager.dashboard = dial->gameObject();

    Image* needle =
        ui::MakeImage("Needle", board, {kCentre, {-kSideColumn, 4.0f}, {4.0f, 56.0f}}, kNeedle);
    needle->transform()->SetLocalEulerAngles({0.0f, 0.0f, kNeedleRest});
    manager.speedometer.needle = needle->gameObject();
    manager.speedometer.turnAxis = MOTA_UIManager::SpeedOMeter::TurnAxis::Z;
    manager.speedometer.multiplierRotation = kNeedleDegreesPerRpm;

    for (const TextSpec& spec : Texts())
        manager.*spec.field = ui::MakeText(
            spec.name, board, {kCentre, spec.offset, {110.0f, spec.size + 8.0f}}, "0", spec.size);
    for (const LampSpec& spec : Lamps()) {
        Image* lamp =
            ui::MakeImage(spec.name, board, {kCentre, {spec.x, kLampRow}, kLampSize}, kLamp);
        ui::MakeText("Label", lamp->transform(), {kCentre, {}, kLampSize}, spec.label, 13.0f);
        manager.*spec.field = lamp;
    }
    for (const CaptionSpec& caption : kCaptions)
        ui::MakeText(caption.text, board, {kCentre, caption.offset, {40.0f, 16.0f}}, caption.text,
                     13.0f);
    Image* fuel = ui::MakeImage("Gas", board, kFuelGauge, kGauge);
    fuel->type = Image::Type::Filled;
    fuel->fillMethod = Image::FillMethod::Horizontal;
    manager.gas = fuel;
    for (const GearButtonSpec& spec : GearButtons()) {
        Button* button = ui::MakeButton(spec.name, board, {kCentre, spec.offset, {56.0f, 56.0f}},
                                        kGearButton, spec.label);
        button->onClick.AddListener(spec.command);
        button->gameObject()->SetActive(false);
        manager.*spec.field = button->gameObject();
    }
    manager.dnrp = BuildSelector(board);
}

}  // namespace scenes
