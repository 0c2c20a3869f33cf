#include "Motadrive/Scripts/Vehicle/MOTA_Stability.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

MOTA_Stability* MOTA_MainComponent::Stability() {
    return ChildPart(_stability);
}

void MOTA_MainComponent::SetStability(MOTA_Stability* value) {
    _stability = value;
}

void MOTA_Stability::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetStability(this);
}
