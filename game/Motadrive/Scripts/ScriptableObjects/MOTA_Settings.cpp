/*
 * Reads the shared settings from JSON and picks the active behaviour preset. Instance() loads the
 * asset on first use and keeps it in the static `instance`; FromJson fills the plain values,
 * rebuilds the preset list through ReadBehaviorType and resolves template names to prefabs. Those
 * prefabs must be registered before the load, because the names are not kept for a later try.
 * SelectedBehaviorType() checks the index on each call, since it can change at run time.
 */
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

#include <array>

#include <nlohmann/json.hpp>

#include "Motadrive/Scripts/ScriptableObjects/MOTA_AssetJson.h"
#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/data/Prefab.h"
#include "engine/data/Resources.h"

using namespace engine;

std::shared_ptr<MOTA_Settings> MOTA_Settings::instance;

namespace {

// The position is the enum value, used both ways: "Gyro" at 1 is read as MobileController::Gyro,
// and ToString turns that back into "Gyro". Reordering only one side breaks the mapping.
constexpr std::array<const char*, 4> kMobileControllerNames = {"TouchScreen", "Gyro",
                                                               "SteeringWheel", "Joystick"};
// ReadEnum casts the position straight to MOTA_DifferentialType, so this order has to follow that
// enum's values.
constexpr std::array<const char*, 4> kDifferentialTypeNames = {"Open", "Limited", "FullLocked",
                                                               "Direct"};

// Keeps each JSON key spelled exactly like its field.
#define MOTA_READ(json, owner, field) engine::ReadField(json, #field, (owner).field)

/// A template is written as the name of a registered prefab.
void ReadTemplate(const nlohmann::json& json, std::string_view key, MOTA_Settings::Template& out) {
    std::string prefabName;
    // Without a name the template stays as it was; an unknown name, by contrast, overwrites it
    // with none below.
    if (!ReadField(json, key, prefabName)) return;
    out = Prefab::Find(prefabName);
    if (!out) Debug::LogError("MOTA_Settings: no prefab named \"" + prefabName + "\"");
}

MOTA_Settings::BehaviorType ReadBehaviorType(const nlohmann::json& j) {
    // Starts from the struct's defaults, not from another preset. A key left out therefore mostly
    // means 0 or false: without "steeringSensitivity" the preset has a sensitivity of 0.
    MOTA_Settings::BehaviorType b;
    MOTA_READ(j, b, behaviorName);
    MOTA_READ(j, b, ABS);
    MOTA_READ(j, b, ESP);
    MOTA_READ(j, b, TCS);
    MOTA_READ(j, b, steeringHelper);
    MOTA_READ(j, b, tractionHelper);
    MOTA_READ(j, b, angularDragHelper);
    MOTA_READ(j, b, driftMode);
    MOTA_READ(j, b, driftAngleLimiter);
    MOTA_READ(j, b, driftAngleLimit);
    MOTA_READ(j, b, driftAngleCorrectionFactor);
    // A missing key or a value that is no list leaves the curve as constructed.
    mota_asset_json::ReadCurve(j, "steeringCurve", b.steeringCurve);
    MOTA_READ(j, b, steeringSensitivity);
    MOTA_READ(j, b, counterSteering);
    MOTA_READ(j, b, limitSteering);
    mota_asset_json::ReadEnum(j, "differentialType", kDifferentialTypeNames, b.differentialType);
    MOTA_READ(j, b, counterSteeringMinimum);
    MOTA_READ(j, b, counterSteeringMaximum);
    MOTA_READ(j, b, steeringSpeedMinimum);
    MOTA_READ(j, b, steeringSpeedMaximum);
    MOTA_READ(j, b, steeringHelperStrengthMinimum);
    MOTA_READ(j, b, steeringHelperStrengthMaximum);
    MOTA_READ(j, b, tractionHelperStrengthMinimum);
    MOTA_READ(j, b, tractionHelperStrengthMaximum);
    MOTA_READ(j, b, angularDrag);
    MOTA_READ(j, b, angularDragHelperMinimum);
    MOTA_READ(j, b, angularDragHelperMaximum);
    MOTA_READ(j, b, antiRollMinimum);
    MOTA_READ(j, b, gearShiftingThreshold);
    MOTA_READ(j, b, gearShiftingDelayMinimum);
    MOTA_READ(j, b, gearShiftingDelayMaximum);
    MOTA_READ(j, b, forwardExtremumSlip_F);
    MOTA_READ(j, b, forwardExtremumValue_F);
    MOTA_READ(j, b, forwardAsymptoteSlip_F);
    MOTA_READ(j, b, forwardAsymptoteValue_F);
    MOTA_READ(j, b, forwardExtremumSlip_R);
    MOTA_READ(j, b, forwardExtremumValue_R);
    MOTA_READ(j, b, forwardAsymptoteSlip_R);
    MOTA_READ(j, b, forwardAsymptoteValue_R);
    MOTA_READ(j, b, sidewaysExtremumSlip_F);
    MOTA_READ(j, b, sidewaysExtremumValue_F);
    MOTA_READ(j, b, sidewaysAsymptoteSlip_F);
    MOTA_READ(j, b, sidewaysAsymptoteValue_F);
    MOTA_READ(j, b, sidewaysExtremumSlip_R);
    MOTA_READ(j, b, sidewaysExtremumValue_R);
    MOTA_READ(j, b, sidewaysAsymptoteSlip_R);
    MOTA_READ(j, b, sidewaysAsymptoteValue_R);
    return b;
}

}  // namespace

MOTA_Settings* MOTA_Settings::Instance() {
    if (!instance) instance = Resources::Load<MOTA_Settings>("MOTA_Settings");
    return instance.get();
}

MOTA_Settings::BehaviorType* MOTA_Settings::SelectedBehaviorType() {
    if (!overrideBehavior) return nullptr;
    // With three presets, 0 to 2 pass, while -1 and 3 are logged and give null; an empty list
    // rejects 0 too. The size is cast to int so that the comparison stays signed.
    if (behaviorSelectedIndex < 0 ||
        behaviorSelectedIndex >= static_cast<int>(behaviorTypes.size())) {
        Debug::LogError("MOTA_Settings: behaviorSelectedIndex " +
                        std::to_string(behaviorSelectedIndex) + " is outside the " +
                        std::to_string(behaviorTypes.size()) + " behavior types");
        return nullptr;
    }
    // Points into the vector, so it holds only until behaviorTypes changes; another FromJson with
    // a preset list invalidates it. Writes through it change the shared preset.
    return &behaviorTypes[static_cast<size_t>(behaviorSelectedIndex)];
}

void MOTA_Settings::FromJson(const nlohmann::json& j) {
    // Lets MOTA_READ take the asset as its owner argument, as `b` is for a preset.
    auto& s = *this;
    MOTA_READ(j, s, multithreading);
    // Not checked against the list here; SelectedBehaviorType() does that at use, so the index may
    // be read before the presets.
    MOTA_READ(j, s, behaviorSelectedIndex);
    MOTA_READ(j, s, overrideFPS);
    MOTA_READ(j, s, overrideFixedTimeStep);
    MOTA_READ(j, s, fixedTimeStep);
    MOTA_READ(j, s, overrideAutoSyncTransforms);
    MOTA_READ(j, s, autoSyncTransforms);
    MOTA_READ(j, s, maxAngularVelocity);
    MOTA_READ(j, s, maxFPS);
    MOTA_READ(j, s, overrideBehavior);
    if (const auto it = j.find("behaviorTypes"); it != j.end() && it->is_array()) {
        // The list is replaced, not merged; without an array under the key the present presets
        // stay.
        behaviorTypes.clear();
        for (const auto& b : *it) behaviorTypes.push_back(ReadBehaviorType(b));
    }
    MOTA_READ(j, s, useFixedWheelColliders);
    MOTA_READ(j, s, autoReset);
    MOTA_READ(j, s, useTelemetry);
    MOTA_READ(j, s, useInputDebugger);
    MOTA_READ(j, s, useNewInputSystem);
    MOTA_READ(j, s, autoSaveLoadInputRebind);
    mota_asset_json::ReadEnum(j, "mobileController", kMobileControllerNames, mobileController);
    MOTA_READ(j, s, mobileControllerEnabled);
    MOTA_READ(j, s, gyroSensitivity);
    MOTA_READ(j, s, setLayers);
    MOTA_READ(j, s, MOTALayer);
    MOTA_READ(j, s, MOTAWheelColliderLayer);
    MOTA_READ(j, s, MOTADetachablePartLayer);
    MOTA_READ(j, s, MOTAPropLayer);
    MOTA_READ(j, s, useHeadLightsAsVertexLights);
    MOTA_READ(j, s, useBrakeLightsAsVertexLights);
    MOTA_READ(j, s, useReverseLightsAsVertexLights);
    MOTA_READ(j, s, useIndicatorLightsAsVertexLights);
    MOTA_READ(j, s, useOtherLightsAsVertexLights);
    // Pairs each JSON key with the address of the member it fills; a new template field needs a
    // row here to be read.
    const std::pair<const char*, Template*> templates[] = {
        {"headLights_Low", &headLights_Low},
        {"headLights_High", &headLights_High},
        {"brakeLights", &brakeLights},
        {"reverseLights", &reverseLights},
        {"indicatorLights_L", &indicatorLights_L},
        {"indicatorLights_R", &indicatorLights_R},
        {"tailLights", &tailLights},
        {"lightBox", &lightBox},
        {"MOTAMainCamera", &MOTAMainCamera},
        {"MOTAHoodCamera", &MOTAHoodCamera},
        {"MOTAWheelCamera", &MOTAWheelCamera},
        {"MOTACinematicCamera", &MOTACinematicCamera},
        {"MOTAFixedCamera", &MOTAFixedCamera},
        {"MOTACanvas", &MOTACanvas},
        {"MOTATelemetry", &MOTATelemetry},
        {"contactParticles", &contactParticles},
        {"scratchParticles", &scratchParticles},
        {"wheelSparkleParticles", &wheelSparkleParticles},
        {"exhaustGas", &exhaustGas},
        {"skidmarksManager", &skidmarksManager},
        {"wheelBlur", &wheelBlur},
    };
    for (const auto& [key, field] : templates) ReadTemplate(j, key, *field);
}

const char* ToString(MOTA_Settings::MobileController controller) {
    // The unsigned cast turns a negative value into a huge one, so the single test below catches
    // both ends and gives an empty string.
    const auto i = static_cast<size_t>(controller);
    return i < kMobileControllerNames.size() ? kMobileControllerNames[i] : "";
}

#undef MOTA_READ
