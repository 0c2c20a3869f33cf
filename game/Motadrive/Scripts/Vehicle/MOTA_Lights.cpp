#include "Motadrive/Scripts/Vehicle/MOTA_Lights.h"

#include <algorithm>

#include "engine/core/Time.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Light.h"

MOTA_Lights* MOTA_MainComponent::Lights() {
    return ChildPart(_lights);
}

void MOTA_MainComponent::SetLights(MOTA_Lights* value) {
    _lights = value;
}

void MOTA_Lights::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetLights(this);
}

namespace {

using Type = MOTA_Light::LightType;

std::vector<MOTA_Light*> OfTypes(const std::vector<engine::Ref<MOTA_Light>>& lights, Type a,
                                 Type b) {
    std::vector<MOTA_Light*> found;
    for (const engine::Ref<MOTA_Light>& light : lights)
        if (light && (light->lightType == a || light->lightType == b)) found.push_back(light.get());
    return found;
}

}  // namespace

std::vector<MOTA_Light*> MOTA_Lights::Headlights() const {
    return OfTypes(lights, Type::Headlight_LowBeam, Type::Headlight_HighBeam);
}

std::vector<MOTA_Light*> MOTA_Lights::Brakelights() const {
    return OfTypes(lights, Type::Brakelight, Type::Taillight);
}

std::vector<MOTA_Light*> MOTA_Lights::Reverselights() const {
    return OfTypes(lights, Type::Reverselight, Type::Reverselight);
}

std::vector<MOTA_Light*> MOTA_Lights::Indicatorlights() const {
    return OfTypes(lights, Type::IndicatorLeftLight, Type::IndicatorRightLight);
}

void MOTA_Lights::RegisterLight(MOTA_Light* newLight) {
    if (!newLight) return;
    const bool listed =
        std::any_of(lights.begin(), lights.end(),
                    [&](const engine::Ref<MOTA_Light>& l) { return l == newLight; });
    if (!listed) lights.emplace_back(newLight);
    if (newLight->lightType == Type::Headlight_HighBeam) highBeamLightFound = true;
    if (newLight->lightType == Type::Taillight) tailLightFound = true;
}

void MOTA_Lights::GetAllLights() {
    lights.clear();
    for (MOTA_Light* light : GetComponentsInChildren<MOTA_Light>(true)) lights.emplace_back(light);
}

void MOTA_Lights::Update() {
    std::erase_if(lights, [](const engine::Ref<MOTA_Light>& l) { return !l; });
    if (MOTA_CarController* hub = CarController()) {
        brakeLights = hub->brakeInput_V >= 0.1f;
        reverseLights = hub->reversingNow;
    }
    if (indicatorsLeft || indicatorsRight || indicatorsAll) {
        indicatorTimer += engine::Time::deltaTime();
        if (indicatorTimer >= 1.0f) indicatorTimer = 0.0f;
    } else {
        indicatorTimer = 0.0f;
    }
}
