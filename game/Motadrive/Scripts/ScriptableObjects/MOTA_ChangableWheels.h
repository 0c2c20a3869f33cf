#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {
class Prefab;
}

/// The wheel models a vehicle can be fitted with; one shared asset. Each entry names the
/// prefab of a wheel model: its root at the wheel's centre, unrotated, the tyre's axis along x.
class MOTA_ChangableWheels : public engine::Object {
  public:
    struct ChangableWheels {
        std::string wheel;  ///< prefab name

        /// The registered prefab; none, with an error line, when no prefab has that name.
        std::shared_ptr<engine::Prefab> Wheel() const;
    };

    static std::shared_ptr<MOTA_ChangableWheels> instance;

    std::vector<ChangableWheels> wheels;

    /// The asset "MOTA_ChangableWheels"; none while it is missing or of another type.
    static MOTA_ChangableWheels* Instance();

    /// {"type": "MOTA_ChangableWheels", "wheels": [{"wheel": "<prefab name>"}, ...]}.
    void FromJson(const nlohmann::json& json);
};
