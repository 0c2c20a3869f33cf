#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeComponent.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

void MOTA_UpgradeComponent::Initialize(MOTA_CarController* connectedCarController) {
    MOTA_Component::Initialize(connectedCarController);
}

MOTA_Customizer* MOTA_UpgradeComponent::Customizer() {
    MOTA_CarController* hub = CarController();
    if (MOTA_Customizer* customizer = hub ? hub->Customizer() : nullptr) return customizer;
    engine::Debug::LogError("Customizer component couldn't found on the " +
                            transform()->root()->gameObject()->name + "!");
    return nullptr;
}

MOTA_CustomizationLoadout* MOTA_UpgradeComponent::Loadout() {
    MOTA_Customizer* customizer = Customizer();
    return customizer ? customizer->GetLoadout() : nullptr;
}

void MOTA_UpgradeComponent::Save() {
    if (MOTA_Customizer* customizer = Customizer()) customizer->Save();
}

void MOTA_UpgradeComponent::Load() {
    if (MOTA_Customizer* customizer = Customizer()) customizer->Load();
}

void MOTA_UpgradeComponent::Refresh(engine::Behaviour* component) {
    if (MOTA_Customizer* customizer = Customizer())
        customizer->GetLoadout()->UpdateLoadout(component);
}

void MOTA_UpgradeComponent::Commit() {
    MOTA_Customizer* customizer = Customizer();
    if (!customizer) return;
    customizer->GetLoadout()->UpdateLoadout(this);
    if (customizer->SavesChanges()) customizer->Save();
}
