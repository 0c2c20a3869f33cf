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

const Color kDial{0.06f, 0.08f, 0.12f, 0.85f};
const Color kNeedle{0.95f, 0.3f, 0.2f, 1.0f};
const Color kLamp{1.0f, 0.75f, 0.2f, 1.0f};
const Color kGauge{0.2f, 0.75f, 0.35f, 1.0f};
const Color kGearButton{0.25f, 0.25f, 0.3f, 0.9f};

constexpr Vector2 kBottomCentre{0.5f, 0.0f};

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
        {"Speed", {0.0f, 30.0f}, 40.0f, &MOTA_UIManager::speedText},
        {"RPM", {0.0f, -20.0f}, 20.0f, &MOTA_UIManager::RPMText},
        {"Gear", {0.0f, -55.0f}, 30.0f, &MOTA_UIManager::gearText},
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
        {"Left", "<", -150.0f, &MOTA_UIManager::left},
        {"Headlights", "HL", -100.0f, &MOTA_UIManager::headlights},
        {"ABS", "ABS", -50.0f, &MOTA_UIManager::ABS},
        {"ESP", "ESP", 0.0f, &MOTA_UIManager::ESP},
        {"TCS", "TCS", 50.0f, &MOTA_UIManager::TCS},
        {"Right", ">", 150.0f, &MOTA_UIManager::right},
    };
    return lamps;
}

struct GaugeSpec {
    const char* name;
    const char* label;
    float x;
    Ref<Image> MOTA_UIManager::*field;
};

const std::vector<GaugeSpec>& Gauges() {
    static const std::vector<GaugeSpec> gauges = {
        {"NOS", "NOS", -130.0f, &MOTA_UIManager::NOS},
        {"Gas", "Fuel", 130.0f, &MOTA_UIManager::gas},
    };
    return gauges;
}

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
        {"GearUp", "+", {240.0f, 40.0f}, &MOTA_InputManager::GearShiftUp, &MOTA_UIManager::gearUp},
        {"GearDown",
         "-",
         {240.0f, -30.0f},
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
        ui::MakeRect("DNRP", board, {{0.5f, 0.5f}, {-240.0f, 0.0f}, {50.0f, 200.0f}});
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
                                {kBottomCentre, {0.0f, 10.0f}, {420.0f, 200.0f}}, kDial);
    Transform* board = dial->transform();
    manager.dashboard = dial->gameObject();

    Image* needle =
        ui::MakeImage("Needle", board, {{0.5f, 0.5f}, {0.0f, 10.0f}, {6.0f, 80.0f}}, kNeedle);
    needle->transform()->SetLocalEulerAngles({0.0f, 0.0f, kNeedleRest});
    manager.speedometer.needle = needle->gameObject();
    manager.speedometer.turnAxis = MOTA_UIManager::SpeedOMeter::TurnAxis::Z;
    manager.speedometer.multiplierRotation = kNeedleDegreesPerRpm;

    for (const TextSpec& spec : Texts())
        manager.*spec.field =
            ui::MakeText(spec.name, board, {{0.5f, 0.5f}, spec.offset, {200.0f, spec.size + 8.0f}},
                         "0", spec.size);
    for (const LampSpec& spec : Lamps()) {
        Image* lamp = ui::MakeImage(spec.name, board,
                                    {{0.5f, 1.0f}, {spec.x, -18.0f}, {44.0f, 24.0f}}, kLamp);
        ui::MakeText("Label", lamp->transform(), {{0.5f, 0.5f}, {}, {44.0f, 24.0f}}, spec.label,
                     14.0f);
        manager.*spec.field = lamp;
    }
    for (const GaugeSpec& spec : Gauges()) {
        Image* gauge = ui::MakeImage(spec.name, board,
                                     {{0.5f, 0.0f}, {spec.x, 30.0f}, {100.0f, 14.0f}}, kGauge);
        gauge->type = Image::Type::Filled;
        gauge->fillMethod = Image::FillMethod::Horizontal;
        ui::MakeText("Label", board, {{0.5f, 0.0f}, {spec.x, 50.0f}, {100.0f, 18.0f}}, spec.label,
                     14.0f);
        manager.*spec.field = gauge;
    }
    for (const GearButtonSpec& spec : GearButtons()) {
        Button* button = ui::MakeButton(
            spec.name, board, {{0.5f, 0.5f}, spec.offset, {60.0f, 60.0f}}, kGearButton, spec.label);
        button->onClick.AddListener(spec.command);
        button->gameObject()->SetActive(false);
        manager.*spec.field = button->gameObject();
    }
    manager.dnrp = BuildSelector(board);
}

}  // namespace scenes
