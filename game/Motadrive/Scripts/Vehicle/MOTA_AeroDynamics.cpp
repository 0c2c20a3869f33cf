#include "Motadrive/Scripts/Vehicle/MOTA_AeroDynamics.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

MOTA_AeroDynamics* MOTA_MainComponent::AeroDynamics() {
    return ChildPart(_aero);
}

void MOTA_MainComponent::SetAeroDynamics(MOTA_AeroDynamics* value) {
    _aero = value;
}

void MOTA_AeroDynamics::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetAeroDynamics(this);
}
