#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Object.h"

/// The vehicle component's demo scenes by their paths (the names they are registered under);
/// one shared asset. A demo this build does not carry has an empty path.
class MOTA_DemoScenes : public engine::Object {
  public:
    static std::shared_ptr<MOTA_DemoScenes> instance;

    std::string path_city_AIO;  ///< the hub with the demo menu
    std::string path_demo_City;
    std::string path_demo_CarSelection;
    std::string path_demo_Damage;
    std::string path_demo_Transport;
    std::string path_demo_BlankMobile;
    std::string path_demo_APIBlank;
    std::string path_demo_Customization;
    std::string path_demo_OverrideInputs;

    /// The asset "MOTA_DemoScenes"; none while it is missing or of another type.
    static MOTA_DemoScenes* Instance();

    /// {"type": "MOTA_DemoScenes", "path_city_AIO": "<scene>", ...}.
    void FromJson(const nlohmann::json& json);
};
