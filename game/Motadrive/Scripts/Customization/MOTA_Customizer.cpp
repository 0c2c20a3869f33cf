#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

MOTA_Customizer* MOTA_MainComponent::Customizer() {
    return ChildPart(_customizer);
}

void MOTA_MainComponent::SetCustomizer(MOTA_Customizer* value) {
    _customizer = value;
}

void MOTA_Customizer::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetCustomizer(this);
}
