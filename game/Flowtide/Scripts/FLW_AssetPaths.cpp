/*
 * Loads the shared asset on first use and fills it from JSON, resolving prefab names to templates.
 */
#include "Flowtide/Scripts/FLW_AssetPaths.h"

#include "engine/data/Resources.h"

#include "Flowtide/Scripts/FLW_AssetJson.h"

std::shared_ptr<FLW_AssetPaths> FLW_AssetPaths::instance;

FLW_AssetPaths* FLW_AssetPaths::Instance() {
    if (!instance) instance = engine::Resources::Load<FLW_AssetPaths>("FLW_AssetPaths");
    return instance.get();
}

void FLW_AssetPaths::FromJson(const nlohmann::json& json) {
    const auto it = json.find("demoVehicles");
    if (it != json.end()) {
        if (!it->is_array()) {
            engine::Debug::LogError("FLW_AssetPaths: \"demoVehicles\" is not a list");
        } else {
            // Cleared only once the value is known to be a list, so a malformed one leaves the
            // earlier templates in place.
            demoVehicles.clear();
            for (const auto& entry : *it) {
                // Non-text entries are dropped without a message and unknown names with one;
                // either way later entries move up an index.
                if (!entry.is_string()) continue;
                auto prefab = engine::Prefab::Find(entry.get<std::string>());
                if (!prefab)
                    engine::Debug::LogError("No prefab named \"" + entry.get<std::string>() + "\"");
                else
                    demoVehicles.push_back(std::move(prefab));
            }
        }
    }
    flw_asset_json::ReadTemplate(json, "trafficLight", trafficLight);
}
