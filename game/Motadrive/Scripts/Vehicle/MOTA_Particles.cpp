#include "Motadrive/Scripts/Vehicle/MOTA_Particles.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

MOTA_Particles* MOTA_MainComponent::Particles() {
    return ChildPart(_particles);
}

void MOTA_MainComponent::SetParticles(MOTA_Particles* value) {
    _particles = value;
}

void MOTA_Particles::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetParticles(this);
}
