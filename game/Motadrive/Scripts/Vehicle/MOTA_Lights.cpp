/*
 * Ties the lights holder to its hub and keeps the list of lamps that register with it.
 */
#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

MOTA_Lights* MOTA_MainComponent::Lights() {
    return ChildPart(_lights);
}

void MOTA_MainComponent::SetLights(MOTA_Lights* value) {
    _lights = value;
}

void MOTA_Lights::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetLights(this);
}

void MOTA_Lights::RegisterLight(MOTA_Light* newLight) {
    // A lamp that registers again keeps its first place in the list.
    for (const auto& listed : lights)
        if (listed.get() == newLight) return;
    lights.emplace_back(newLight);
}
