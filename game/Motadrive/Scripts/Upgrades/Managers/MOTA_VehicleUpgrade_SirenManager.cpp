/*
 * Keeps at most one of the listed sirens visible when a choice is loaded or changed, by switching
 * their game objects on and off. Initialize reads the choice from the loadout; Upgrade sets a new
 * one and commits.
 */
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SirenManager.h"

#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"
#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeIndex.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Siren.h"

// With three sirens, index 1 gives off, on, off; -1 matches none and hides them all.
void MOTA_VehicleUpgrade_SirenManager::ShowOnly(int index) {
    for (size_t i = 0; i < sirens.size(); ++i)
        if (sirens[i]) sirens[i]->gameObject()->SetActive(static_cast<int>(i) == index);
}

void MOTA_VehicleUpgrade_SirenManager::Initialize() {
    if (sirens.empty()) return;
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    // A stored index that does not fit the list falls back to -1, no siren.
    sirenIndex =
        mota_upgrade_index::Valid(loadout->siren, sirens.size(), "siren") ? loadout->siren : -1;
    ShowOnly(sirenIndex);
}

void MOTA_VehicleUpgrade_SirenManager::Upgrade(int index) {
    if (sirens.empty()) return;
    // -1 is let through ahead of the range check because it is a valid choice.
    if (index != -1 && !mota_upgrade_index::Valid(index, sirens.size(), "siren")) return;
    sirenIndex = index;
    ShowOnly(index);
    Commit();
}

void MOTA_VehicleUpgrade_SirenManager::DisableAll() {
    for (const auto& siren : sirens)
        if (siren) siren->gameObject()->SetActive(false);
}

void MOTA_VehicleUpgrade_SirenManager::EnableAll() {
    for (const auto& siren : sirens)
        if (siren) siren->gameObject()->SetActive(true);
}

void MOTA_VehicleUpgrade_SirenManager::Restore() {
    sirenIndex = -1;
    DisableAll();
}
