#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

MOTA_Damage* MOTA_MainComponent::Damage() {
    return ChildPart(_damage);
}

void MOTA_MainComponent::SetDamage(MOTA_Damage* value) {
    _damage = value;
}

void MOTA_Damage::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetDamage(this);
}
