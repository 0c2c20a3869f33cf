/*
 * Gives layers 12 and 13 the names held by the traffic settings; without a settings instance it
 * changes nothing.
 */
#include "traffic/TrafficLayers.h"

#include "engine/physics/Layers.h"

#include "Flowtide/Scripts/FLW_Settings.h"

namespace scenes {

void RegisterTrafficLayers() {
    const FLW_Settings* settings = FLW_Settings::Instance();
    if (!settings) return;
    engine::LayerMask::SetLayerName(12, settings->trafficVehiclesLayer);
    engine::LayerMask::SetLayerName(13, settings->trafficLightsLayer);
}

}  // namespace scenes
