/*
 * Shows at most one spoiler of a list and keeps spoilerIndex in step with it, where -1 means none.
 * Initialize reads the choice from the loadout, while Upgrade takes a new one and ends with
 * Commit. Both set spoilerIndex before painting, because Paint does nothing while it is -1.
 */
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SpoilerManager.h"

#include "engine/core/GameObject.h"

#include "Motadrive/Scripts/Customization/MOTA_CustomizationLoadout.h"
#include "Motadrive/Scripts/Upgrades/MOTA_UpgradeIndex.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Spoiler.h"

void MOTA_VehicleUpgrade_SpoilerManager::ShowOnly(int index) {
    // With three spoilers, index 1 switches them off, on, off. The cast keeps the comparison
    // signed, so -1 matches no entry and hides them all.
    for (size_t i = 0; i < spoilers.size(); ++i)
        if (spoilers[i]) spoilers[i]->gameObject()->SetActive(static_cast<int>(i) == index);
}

void MOTA_VehicleUpgrade_SpoilerManager::PaintWithLoadout() {
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (loadout && !(loadout->paint == MOTA_CustomizationLoadout::unpainted)) Paint(loadout->paint);
}

void MOTA_VehicleUpgrade_SpoilerManager::Initialize() {
    if (spoilers.empty()) return;
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    // Hiding comes first, so a rejected loadout index leaves the vehicle without a spoiler.
    ShowOnly(-1);
    spoilerIndex = mota_upgrade_index::Valid(loadout->spoiler, spoilers.size(), "spoiler")
                       ? loadout->spoiler
                       : -1;
    if (spoilerIndex == -1) return;
    ShowOnly(spoilerIndex);
    PaintWithLoadout();
}

void MOTA_VehicleUpgrade_SpoilerManager::Upgrade(int index) {
    if (spoilers.empty()) return;
    if (index != -1 && !mota_upgrade_index::Valid(index, spoilers.size(), "spoiler")) return;
    spoilerIndex = index;
    ShowOnly(index);
    // The list may hold an empty entry, which is still recorded and committed but not painted.
    if (index != -1 && spoilers[index]) PaintWithLoadout();
    Commit();
}

void MOTA_VehicleUpgrade_SpoilerManager::Paint(engine::Color newColor) {
    if (spoilers.empty() || spoilerIndex == -1) return;
    for (const auto& spoiler : spoilers)
        if (spoiler) spoiler->UpdatePaint(newColor);
}

void MOTA_VehicleUpgrade_SpoilerManager::DisableAll() {
    for (const auto& spoiler : spoilers)
        if (spoiler) spoiler->gameObject()->SetActive(false);
}

void MOTA_VehicleUpgrade_SpoilerManager::EnableAll() {
    for (const auto& spoiler : spoilers)
        if (spoiler) spoiler->gameObject()->SetActive(true);
}

void MOTA_VehicleUpgrade_SpoilerManager::Restore() {
    // Clearing the index also makes later Paint calls return early; DisableAll alone leaves it
    // set.
    spoilerIndex = -1;
    DisableAll();
}
