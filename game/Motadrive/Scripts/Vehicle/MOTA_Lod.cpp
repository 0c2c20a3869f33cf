#include "Motadrive/Scripts/Vehicle/MOTA_Lod.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

MOTA_Lod* MOTA_MainComponent::LOD() {
    return ChildPart(_LOD);
}

void MOTA_MainComponent::SetLOD(MOTA_Lod* value) {
    _LOD = value;
}

void MOTA_Lod::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetLOD(this);
}
