/*
 * Converts the tuning record and its colours to JSON and back. Writing puts out each field under
 * its own name; reading fills a copy, which replaces the record only when every known key that is
 * present has a value of the right type. Keys that are absent keep the value the record had
 * before, so a text with fewer keys can still be read.
 */
#include "Motadrive/Scripts/Customization/MOTA_CustomizationData.h"

#include <nlohmann/json.hpp>

// The arguments are positional, with long runs of floats and of bools, so two swapped values of
// one type compile without a word. The order must stay the same as in the header's declaration.
// The last eight floats form the two colours, headlight first and smoke second.
MOTA_CustomizationData::MOTA_CustomizationData(
    bool initialized_, float suspensionDistanceFront_, float suspensionDistanceRear_,
    float suspensionSpringForceFront_, float suspensionSpringForceRear_,
    float suspensionDamperFront_, float suspensionDamperRear_, float suspensionTargetFront_,
    float suspensionTargetRear_, float cambersFront_, float cambersRear_,
    float gearShiftingThreshold_, float clutchThreshold_, bool counterSteering_,
    bool steeringLimiter_, bool ABS_, bool ESP_, bool TCS_, bool SH_, bool NOS_, bool revLimiter_,
    bool automaticTransmission_, float headlightR, float headlightG, float headlightB,
    float headlightA, float smokeR, float smokeG, float smokeB, float smokeA)
    : initialized(initialized_),
      suspensionDistanceFront(suspensionDistanceFront_),
      suspensionDistanceRear(suspensionDistanceRear_),
      suspensionSpringForceFront(suspensionSpringForceFront_),
      suspensionSpringForceRear(suspensionSpringForceRear_),
      suspensionDamperFront(suspensionDamperFront_),
      suspensionDamperRear(suspensionDamperRear_),
      suspensionTargetFront(suspensionTargetFront_),
      suspensionTargetRear(suspensionTargetRear_),
      cambersFront(cambersFront_),
      cambersRear(cambersRear_),
      gearShiftingThreshold(gearShiftingThreshold_),
      clutchThreshold(clutchThreshold_),
      counterSteering(counterSteering_),
      steeringLimiter(steeringLimiter_),
      ABS(ABS_),
      ESP(ESP_),
      TCS(TCS_),
      SH(SH_),
      NOS(NOS_),
      revLimiter(revLimiter_),
      automaticTransmission(automaticTransmission_),
      headlightColor(headlightR, headlightG, headlightB, headlightA),
      wheelSmokeColor(smokeR, smokeG, smokeB, smokeA) {}

engine::OrderedJson ColorToJson(const engine::Color& color) {
    engine::OrderedJson json;
    json["r"] = color.r;
    json["g"] = color.g;
    json["b"] = color.b;
    json["a"] = color.a;
    return json;
}

bool ColorFromJson(const nlohmann::json& json, engine::Color& out) {
    if (!json.is_object()) return false;
    // Starts from the current colour, so a component without a key keeps its value: {"a": 0.5}
    // read into opaque white gives 1, 1, 1, 0.5.
    engine::Color read = out;
    for (auto [key, field] : {std::pair{"r", &read.r}, std::pair{"g", &read.g},
                              std::pair{"b", &read.b}, std::pair{"a", &read.a}}) {
        // A component of another type ends the read before `out` is touched, even if earlier
        // components were read well.
        if (json.contains(key) && !engine::ReadField(json, key, *field)) return false;
    }
    out = read;
    return true;
}

// A new field needs a line here and one in FromJson with the same spelling. A key spelt
// differently on the two sides counts as missing when read, and its value is lost without an
// error.
engine::OrderedJson MOTA_CustomizationData::ToJson() const {
    engine::OrderedJson json;
    json["initialized"] = initialized;
    json["suspensionDistanceFront"] = suspensionDistanceFront;
    json["suspensionDistanceRear"] = suspensionDistanceRear;
    json["suspensionSpringForceFront"] = suspensionSpringForceFront;
    json["suspensionSpringForceRear"] = suspensionSpringForceRear;
    json["suspensionDamperFront"] = suspensionDamperFront;
    json["suspensionDamperRear"] = suspensionDamperRear;
    json["suspensionTargetFront"] = suspensionTargetFront;
    json["suspensionTargetRear"] = suspensionTargetRear;
    json["cambersFront"] = cambersFront;
    json["cambersRear"] = cambersRear;
    json["gearShiftingThreshold"] = gearShiftingThreshold;
    json["clutchThreshold"] = clutchThreshold;
    json["counterSteering"] = counterSteering;
    json["steeringLimiter"] = steeringLimiter;
    json["ABS"] = ABS;
    json["ESP"] = ESP;
    json["TCS"] = TCS;
    json["SH"] = SH;
    json["NOS"] = NOS;
    json["revLimiter"] = revLimiter;
    json["automaticTransmission"] = automaticTransmission;
    // Each colour becomes a nested object, the shape that ColorFromJson accepts.
    json["headlightColor"] = ColorToJson(headlightColor);
    json["wheelSmokeColor"] = ColorToJson(wheelSmokeColor);
    return json;
}

namespace {

/// Reads `key` when present; false only when it is present with a value of another type.
template <class T>
bool Present(const nlohmann::json& json, const char* key, T& out) {
    // The test for the key comes first, so a missing one passes and `out` keeps what it held.
    return !json.contains(key) || engine::ReadField(json, key, out);
}

}  // namespace

bool MOTA_CustomizationData::FromJson(const nlohmann::json& json) {
    // A list, number or null is refused here; the key lookups below expect an object.
    if (!json.is_object()) return false;
    // The copy carries the present values forward for missing keys and takes the new ones, while
    // the record itself stays untouched until the end.
    MOTA_CustomizationData r = *this;
    // The chain stops at the first value of another type. By then the copy may hold a mix of old
    // and new values, which is why it is dropped on failure.
    bool ok = Present(json, "initialized", r.initialized) &&
              Present(json, "suspensionDistanceFront", r.suspensionDistanceFront) &&
              Present(json, "suspensionDistanceRear", r.suspensionDistanceRear) &&
              Present(json, "suspensionSpringForceFront", r.suspensionSpringForceFront) &&
              Present(json, "suspensionSpringForceRear", r.suspensionSpringForceRear) &&
              Present(json, "suspensionDamperFront", r.suspensionDamperFront) &&
              Present(json, "suspensionDamperRear", r.suspensionDamperRear) &&
              Present(json, "suspensionTargetFront", r.suspensionTargetFront) &&
              Present(json, "suspensionTargetRear", r.suspensionTargetRear) &&
              Present(json, "cambersFront", r.cambersFront) &&
              Present(json, "cambersRear", r.cambersRear) &&
              Present(json, "gearShiftingThreshold", r.gearShiftingThreshold) &&
              Present(json, "clutchThreshold", r.clutchThreshold) &&
              Present(json, "counterSteering", r.counterSteering) &&
              Present(json, "steeringLimiter", r.steeringLimiter) && Present(json, "ABS", r.ABS) &&
              Present(json, "ESP", r.ESP) && Present(json, "TCS", r.TCS) &&
              Present(json, "SH", r.SH) && Present(json, "NOS", r.NOS) &&
              Present(json, "revLimiter", r.revLimiter) &&
              Present(json, "automaticTransmission", r.automaticTransmission);
    // The const operator[] of nlohmann::json must not be given a missing key, so `contains` has to
    // come first. A failure above skips the colours as well.
    if (ok && json.contains("headlightColor"))
        ok = ColorFromJson(json["headlightColor"], r.headlightColor);
    if (ok && json.contains("wheelSmokeColor"))
        ok = ColorFromJson(json["wheelSmokeColor"], r.wheelSmokeColor);
    // Takes over all values at once or none. Types are what is checked on this path; the loadout
    // reader brings the two colours into range afterwards.
    if (ok) *this = r;
    return ok;
}
