#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"
#include "engine/core/Object.h"

namespace engine {
class Prefab;
}

/// The traffic component's settings asset, loaded by name on first use. While the game runs
/// only the traffic-light layer is read; the rest serves the authoring tools.
class FLW_Settings : public engine::Object {
  public:
    using Template = std::shared_ptr<engine::Prefab>;

    static std::shared_ptr<FLW_Settings> instance;

    Template trafficSpawner;
    Template demoCamera;
    Template demoUICanvas;
    engine::Color unselectedWaypointColor = engine::Color::white();
    engine::Color selectedWaypointColor = engine::Color::white();
    engine::Color firstWaypointColor = engine::Color::white();
    engine::Color lastWaypointColor = engine::Color::white();
    engine::Color arrowColor = engine::Color::white();
    engine::Color textColor = engine::Color::white();
    engine::Color unselectedLaneColor = engine::Color::white();
    engine::Color selectedLaneColor = engine::Color::white();
    float textDistance = 100.0f;  ///< m
    bool layerChildren = true;
    std::string trafficVehiclesLayer = "FLW_TrafficVehicle";
    std::string trafficLightsLayer = "FLW_TrafficLight";

    /// The asset "FLW_Settings"; none while it is missing (retried on the next read).
    static FLW_Settings* Instance();

    void FromJson(const nlohmann::json& json);
};
