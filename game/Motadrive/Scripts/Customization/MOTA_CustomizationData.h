#pragma once
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/data/Json.h"

/// The tuning record of a loadout: suspension, cambers, colours and the driving-aid choices.
/// The tuning manager applies the suspension, cambers and colours; the rest is only kept.
class MOTA_CustomizationData {
  public:
    MOTA_CustomizationData() = default;
    /// Every value in stored order, each colour as its r, g, b, a.
    MOTA_CustomizationData(bool initialized, float suspensionDistanceFront,
                           float suspensionDistanceRear, float suspensionSpringForceFront,
                           float suspensionSpringForceRear, float suspensionDamperFront,
                           float suspensionDamperRear, float suspensionTargetFront,
                           float suspensionTargetRear, float cambersFront, float cambersRear,
                           float gearShiftingThreshold, float clutchThreshold, bool counterSteering,
                           bool steeringLimiter, bool ABS, bool ESP, bool TCS, bool SH, bool NOS,
                           bool revLimiter, bool automaticTransmission, float headlightR,
                           float headlightG, float headlightB, float headlightA, float smokeR,
                           float smokeG, float smokeB, float smokeA);

    bool initialized = false;
    float suspensionDistanceFront = 0.2f;         ///< m
    float suspensionDistanceRear = 0.2f;          ///< m
    float suspensionSpringForceFront = 55000.0f;  ///< N/m
    float suspensionSpringForceRear = 55000.0f;   ///< N/m
    float suspensionDamperFront = 3500.0f;        ///< N·s/m
    float suspensionDamperRear = 3500.0f;         ///< N·s/m
    float suspensionTargetFront = 0.5f;           ///< [0, 1] of the travel
    float suspensionTargetRear = 0.5f;            ///< [0, 1] of the travel
    float cambersFront = 0.0f;                    ///< degrees
    float cambersRear = 0.0f;                     ///< degrees
    float gearShiftingThreshold = 0.8f;           ///< [0, 1]
    float clutchThreshold = 0.1f;                 ///< [0, 1]
    bool counterSteering = true;
    bool steeringLimiter = true;
    bool ABS = false;
    bool ESP = false;
    bool TCS = false;
    bool SH = false;
    bool NOS = false;
    bool revLimiter = false;
    bool automaticTransmission = false;
    engine::Color headlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color wheelSmokeColor{1.0f, 1.0f, 1.0f, 1.0f};

    engine::OrderedJson ToJson() const;
    /// False when a key holds a value of another type; the record is then left as it was.
    bool FromJson(const nlohmann::json& json);
};

/// A colour as {"r", "g", "b", "a"}.
engine::OrderedJson ColorToJson(const engine::Color& color);
/// False when the value is no such object or a component is not a number; `out` stays.
bool ColorFromJson(const nlohmann::json& json, engine::Color& out);
