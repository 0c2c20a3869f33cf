#pragma once
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

namespace engine {
class Prefab;
}

/// Templates the authoring tools place: demo cars and the traffic light.
class FLW_AssetPaths : public engine::Object {
  public:
    using Template = std::shared_ptr<engine::Prefab>;

    static std::shared_ptr<FLW_AssetPaths> instance;

    std::vector<Template> demoVehicles;
    Template trafficLight;

    /// The asset "FLW_AssetPaths"; none while it is missing (retried on the next read).
    static FLW_AssetPaths* Instance();

    void FromJson(const nlohmann::json& json);
};
