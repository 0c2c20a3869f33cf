/*
 * Shows decal materials at four places of the body and tracks which entry of decals each place
 * wears. DecalAt and IndexAt map the same place numbers to the decal part and to its index field,
 * which lets the other methods loop over places. Initialize rebuilds the display from the loadout,
 * while Upgrade changes one place and commits.
 */
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_DecalManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"
#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeIndex.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Decal.h"

// Null stands for an unknown place as well as for a place with no decal part assigned.
MOTA_VehicleUpgrade_Decal* MOTA_VehicleUpgrade_DecalManager::DecalAt(int location) const {
    switch (location) {
        case 0:
            return decalFront.get();
        case 1:
            return decalBack.get();
        case 2:
            return decalLeft.get();
        case 3:
            return decalRight.get();
        default:
            return nullptr;
    }
}

// Gives the address of the field so callers can write through it; the numbering must stay in step
// with DecalAt.
int* MOTA_VehicleUpgrade_DecalManager::IndexAt(int location) {
    switch (location) {
        case 0:
            return &index_decalFront;
        case 1:
            return &index_decalBack;
        case 2:
            return &index_decalLeft;
        case 3:
            return &index_decalRight;
        default:
            return nullptr;
    }
}

int MOTA_VehicleUpgrade_DecalManager::FindMaterialIndex(
    const std::shared_ptr<engine::Material>& material) const {
    // Compares pointers, not material contents; if a material is listed twice, the first position
    // wins.
    const auto it = std::find(decals.begin(), decals.end(), material);
    return it == decals.end() ? -1 : static_cast<int>(it - decals.begin());
}

void MOTA_VehicleUpgrade_DecalManager::Upgrade(int location,
                                               std::shared_ptr<engine::Material> material) {
    // A decal found here proves the place is 0 to 3, which is why IndexAt's result is dereferenced
    // unchecked below.
    if (MOTA_VehicleUpgrade_Decal* decal = DecalAt(location)) {
        decal->gameObject()->SetActive(true);
        decal->SetDecal(material);
        *IndexAt(location) = FindMaterialIndex(material);
    }
    Commit();
}

void MOTA_VehicleUpgrade_DecalManager::Initialize() {
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    // Listed in DecalAt's order, since the loop counter serves as both place and subscript.
    const int stored[4] = {loadout->decalIndexFront, loadout->decalIndexBack,
                           loadout->decalIndexLeft, loadout->decalIndexRight};
    // Hiding everything first means places with no usable stored index end up hidden without
    // further work.
    ResetAll(false);
    for (int location = 0; location < 4; ++location) {
        const int index = mota_upgrade_index::Valid(stored[location], decals.size(), "decal")
                              ? stored[location]
                              : -1;
        *IndexAt(location) = index;
        MOTA_VehicleUpgrade_Decal* decal = DecalAt(location);
        if (index == -1 || !decal) continue;
        decal->gameObject()->SetActive(true);
        decal->SetDecal(decals[index]);
    }
}

void MOTA_VehicleUpgrade_DecalManager::ResetAll(bool show) {
    for (int location = 0; location < 4; ++location) {
        MOTA_VehicleUpgrade_Decal* decal = DecalAt(location);
        if (!decal) continue;
        // Without decal_Null the part keeps its last material and only its visibility changes.
        if (decal_Null) decal->SetDecal(decal_Null);
        decal->gameObject()->SetActive(show);
    }
}

void MOTA_VehicleUpgrade_DecalManager::DisableAll() {
    ResetAll(false);
}

void MOTA_VehicleUpgrade_DecalManager::EnableAll() {
    ResetAll(true);
}

void MOTA_VehicleUpgrade_DecalManager::Restore() {
    ResetAll(false);
}
