/*
 * Shows one neon material under the vehicle through a single neon part, which Neon finds or
 * creates on first use and then caches. Initialize takes the choice from the loadout, and Upgrade
 * sets a new one and commits.
 */
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_NeonManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"
#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeIndex.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Neon.h"

MOTA_VehicleUpgrade_Neon* MOTA_VehicleUpgrade_NeonManager::Neon() {
    // The true argument includes inactive children, so an authored neon that is switched off is
    // found instead of a second one being created.
    if (!_neon) _neon = GetComponentInChildren<MOTA_VehicleUpgrade_Neon>(true);
    if (!_neon) {
        engine::GameObject* child = engine::GameObject::Create("Neon", transform());
        child->transform()->SetLocalPosition(engine::Vector3::zero());
        child->transform()->SetLocalRotation(engine::Quaternion::identity());
        _neon = child->AddComponent<MOTA_VehicleUpgrade_Neon>();
    }
    return _neon.get();
}

void MOTA_VehicleUpgrade_NeonManager::Upgrade(std::shared_ptr<engine::Material> material) {
    Neon()->gameObject()->SetActive(true);
    Neon()->SetNeonMaterial(material);
    // The search is by pointer, and a material listed twice gives its first position.
    const auto it = std::find(neons.begin(), neons.end(), material);
    index = it == neons.end() ? -1 : static_cast<int>(it - neons.begin());
    Commit();
}

void MOTA_VehicleUpgrade_NeonManager::Initialize() {
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    index = mota_upgrade_index::Valid(loadout->neonIndex, neons.size(), "neon") ? loadout->neonIndex
                                                                                : -1;
    // Leaves before calling Neon, so a vehicle with no neon chosen does not get a child object
    // created here.
    if (index == -1) return;
    Neon()->gameObject()->SetActive(true);
    Neon()->SetNeonMaterial(neons[index]);
}

void MOTA_VehicleUpgrade_NeonManager::DisableAll() {
    // The material is swapped before hiding, so the old glow does not return if the object is
    // merely switched on again.
    if (neon_Null) Neon()->SetNeonMaterial(neon_Null);
    Neon()->gameObject()->SetActive(false);
}

void MOTA_VehicleUpgrade_NeonManager::EnableAll() {
    if (neon_Null) Neon()->SetNeonMaterial(neon_Null);
    Neon()->gameObject()->SetActive(true);
}

void MOTA_VehicleUpgrade_NeonManager::Restore() {
    DisableAll();
}
