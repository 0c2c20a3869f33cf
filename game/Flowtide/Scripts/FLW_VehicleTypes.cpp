/*
 * Translates vehicle types to and from their names through one table and loads the shared settings
 * asset on first use. FromJson reads a name through ParseVehicleType; a missing or unknown one
 * leaves vehicleType as it was.
 */
#include "Flowtide/Scripts/FLW_VehicleTypes.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/Json.h"
#include "engine/data/Resources.h"

std::shared_ptr<FLW_VehicleTypes> FLW_VehicleTypes::instance;

namespace {
// The position in this list is the enum value, in both directions: "Taxi" stands at 4 because Taxi
// = 4. A new type needs its name at the matching place.
constexpr std::array<const char*, FLW_VehicleTypes::kVehicleTypeCount> kNames = {
    "Light", "Medium", "Heavy", "Sedan", "Taxi", "Bus", "Exotic", "Van", "Police"};
}

const char* ToString(FLW_VehicleTypes::VehicleType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < FLW_VehicleTypes::kVehicleTypeCount ? kNames[static_cast<size_t>(i)] : "";
}

bool ParseVehicleType(std::string_view text, FLW_VehicleTypes::VehicleType& out) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        // The match is exact, including case.
        if (text == kNames[i]) {
            out = static_cast<FLW_VehicleTypes::VehicleType>(i);
            return true;
        }
    }
    return false;
}

FLW_VehicleTypes* FLW_VehicleTypes::Instance() {
    if (!instance) instance = engine::Resources::Load<FLW_VehicleTypes>("FLW_VehicleTypes");
    return instance.get();
}

void FLW_VehicleTypes::FromJson(const nlohmann::json& json) {
    std::string text;
    if (!engine::ReadField(json, "vehicleType", text)) return;
    if (!ParseVehicleType(text, vehicleType))
        engine::Debug::LogError("FLW_VehicleTypes: unknown vehicle type \"" + text + "\"");
}
