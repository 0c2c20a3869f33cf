/*
 * Builds the telemetry readout: a canvas whose dark panel holds text lines that start empty, each
 * stored in its own field of the MOTA_Telemetry component. Two tables of member pointers drive the
 * loops, one for the lines repeated per wheel and one for the vehicle's single lines, so table
 * order is screen order. Registration wraps the builder in a prefab and hands that to the
 * settings.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiBuild.h"
#include "ui/VehicleCanvas.h"

#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"
#include "Motadrive/Scripts/UI/MOTA_Telemetry.h"

using namespace engine;
using scenes::ui::Place;

namespace scenes {

namespace {

const Color kBack{0.0f, 0.0f, 0.0f, 0.55f};
constexpr float kLine = 18.0f;  ///< px per text line
constexpr float kFont = 14.0f;  ///< px

using WheelField = Ref<TextBase> MOTA_Telemetry::WheelInfo::*;

// Top to bottom order of one wheel's column; a field left out here gets no text.
constexpr WheelField kWheelFields[] = {
    &MOTA_Telemetry::WheelInfo::wheelName,       &MOTA_Telemetry::WheelInfo::RPM_Wheel,
    &MOTA_Telemetry::WheelInfo::Torque_Wheel,    &MOTA_Telemetry::WheelInfo::Brake_Wheel,
    &MOTA_Telemetry::WheelInfo::Force_Wheel,     &MOTA_Telemetry::WheelInfo::Angle_Wheel,
    &MOTA_Telemetry::WheelInfo::Sideways_Wheel,  &MOTA_Telemetry::WheelInfo::Forward_Wheel,
    &MOTA_Telemetry::WheelInfo::GroundHit_Wheel,
};

using Line = Ref<TextBase> MOTA_Telemetry::*;

// Placed by position: the first ten fill one column, the other nine the next. A twenty-first entry
// would wrap to the second column's top row and cover the eleventh.
constexpr Line kLines[] = {
    &MOTA_Telemetry::ABS,         &MOTA_Telemetry::ESP,           &MOTA_Telemetry::TCS,
    &MOTA_Telemetry::wheelSpeed,  &MOTA_Telemetry::physicalSpeed, &MOTA_Telemetry::engineRPM,
    &MOTA_Telemetry::finalTorque, &MOTA_Telemetry::gear,          &MOTA_Telemetry::controllable,
    &MOTA_Telemetry::throttle_P,  &MOTA_Telemetry::steer_P,       &MOTA_Telemetry::brake_P,
    &MOTA_Telemetry::handbrake_P, &MOTA_Telemetry::clutch_P,      &MOTA_Telemetry::throttle_V,
    &MOTA_Telemetry::steer_V,     &MOTA_Telemetry::brake_V,       &MOTA_Telemetry::handbrake_V,
    &MOTA_Telemetry::clutch_V,
};

TextBase* LineAt(Transform* parent, float x, float y) {
    return ui::MakeText("Line", parent, {{0.0f, 1.0f}, {x + 90.0f, y}, {180.0f, kLine}}, "", kFont,
                        TextAnchor::MiddleLeft);
}

}  // namespace

MOTA_Telemetry* BuildTelemetryOverlay() {
    // Order 20 puts it above the HUD's panels (8) and the vehicle overlays (7).
    Canvas* canvas = ui::MakeCanvas("MOTA_Telemetry", 20);
    GameObject* root = canvas->gameObject();
    auto* telemetry = root->AddComponent<MOTA_Telemetry>();
    Image* back = ui::MakeImage("Back", root->transform(),
                                {{0.0f, 1.0f}, {570.0f, -100.0f}, {1130.0f, 190.0f}}, kBack);
    Transform* panel = back->transform();
    for (int wheel = 0; wheel < 4; ++wheel) {
        MOTA_Telemetry::WheelInfo row;
        float y = -12.0f;
        for (WheelField field : kWheelFields) {
            // Each wheel is a column, 185 px from the last, which leaves 5 px between the 180 px
            // wide lines.
            row.*field = LineAt(panel, 10.0f + 185.0f * static_cast<float>(wheel), y);
            y -= kLine;
        }
        telemetry->wheelInfos.push_back(row);
    }
    // The vehicle's lines in two columns of ten beside the wheels.
    int index = 0;
    for (Line line : kLines) {
        const float x = index < 10 ? 750.0f : 940.0f;
        // Index 12 (handbrake_P) takes x = 940 and row 12 % 10 = 2, so y = -12 - 36 = -48.
        telemetry->*line = LineAt(panel, x, -12.0f - kLine * static_cast<float>(index % 10));
        ++index;
    }
    return telemetry;
}

// Without a settings instance the prefab is still registered and only the template assignment is
// skipped.
void RegisterTelemetryOverlayPrefab() {
    std::shared_ptr<Prefab> overlay =
        Prefab::Register("MOTA_Telemetry", [] { return BuildTelemetryOverlay()->gameObject(); });
    // The settings' template, which the vehicle scene manager places while telemetry is on.
    if (MOTA_Settings* settings = MOTA_Settings::Instance()) settings->MOTATelemetry = overlay;
}

}  // namespace scenes
