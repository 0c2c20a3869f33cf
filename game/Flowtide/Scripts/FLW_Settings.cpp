/*
 * Loads the settings asset on demand and fills its fields from JSON. Instance keeps the asset in a
 * static shared pointer and gives out a plain one, which does not keep the asset alive by itself.
 * FromJson reads each key into the member of the same name.
 */
#include "Flowtide/Scripts/FLW_Settings.h"

#include "engine/data/Resources.h"

#include "Flowtide/Scripts/FLW_AssetJson.h"

std::shared_ptr<FLW_Settings> FLW_Settings::instance;

FLW_Settings* FLW_Settings::Instance() {
    // A failed load leaves `instance` empty, so callers must test the result for null, as
    // FLW_TrafficLight::Awake does.
    if (!instance) instance = engine::Resources::Load<FLW_Settings>("FLW_Settings");
    return instance.get();
}

void FLW_Settings::FromJson(const nlohmann::json& json) {
    using namespace flw_asset_json;
    ReadTemplate(json, "trafficSpawner", trafficSpawner);
    ReadTemplate(json, "demoCamera", demoCamera);
    ReadTemplate(json, "demoUICanvas", demoUICanvas);
    ReadColor(json, "unselectedWaypointColor", unselectedWaypointColor);
    ReadColor(json, "selectedWaypointColor", selectedWaypointColor);
    ReadColor(json, "firstWaypointColor", firstWaypointColor);
    ReadColor(json, "lastWaypointColor", lastWaypointColor);
    ReadColor(json, "arrowColor", arrowColor);
    ReadColor(json, "textColor", textColor);
    ReadColor(json, "unselectedLaneColor", unselectedLaneColor);
    ReadColor(json, "selectedLaneColor", selectedLaneColor);
    engine::ReadField(json, "textDistance", textDistance);
    engine::ReadField(json, "layerChildren", layerChildren);
    engine::ReadField(json, "trafficVehiclesLayer", trafficVehiclesLayer);
    engine::ReadField(json, "trafficLightsLayer", trafficLightsLayer);
}
