#pragma once
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

/// The kinds of traffic car; each lane says which of them may drive on it.
class FLW_VehicleTypes : public engine::Object {
  public:
    enum class VehicleType {
        Light = 0,
        Medium = 1,
        Heavy = 2,
        Sedan = 3,
        Taxi = 4,
        Bus = 5,
        Exotic = 6,
        Van = 7,
        Police = 8
    };
    static constexpr int kVehicleTypeCount = 9;

    static std::shared_ptr<FLW_VehicleTypes> instance;

    VehicleType vehicleType = VehicleType::Light;

    /// The asset "FLW_VehicleTypes"; none while it is missing (retried on the next read).
    static FLW_VehicleTypes* Instance();

    void FromJson(const nlohmann::json& json);
};

/// "Light", "Medium", ... ; "" outside the enumeration.
const char* ToString(FLW_VehicleTypes::VehicleType type);
/// The type named `text`; false for an unknown name.
bool ParseVehicleType(std::string_view text, FLW_VehicleTypes::VehicleType& out);
