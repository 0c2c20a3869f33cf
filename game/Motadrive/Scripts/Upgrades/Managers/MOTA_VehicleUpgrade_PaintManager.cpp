/*
 * Spreads one colour over all painters and the fitted spoiler, and remembers each painter's
 * authored colour for Restore. Initialize has to record those colours before it applies the
 * loadout's paint. Paint and PaintWithoutSave share Apply and differ only in the commit.
 */
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_PaintManager.h"

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/Upgrades/MOTA_VehicleUpgrade_Paint.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SpoilerManager.h"

void MOTA_VehicleUpgrade_PaintManager::GetAllPainters() {
    // Cleared first so that a repeated call does not list painters twice.
    paints.clear();
    for (auto* painter : GetComponentsInChildren<MOTA_VehicleUpgrade_Paint>(true))
        paints.emplace_back(painter);
}

void MOTA_VehicleUpgrade_PaintManager::Initialize() {
    if (paints.empty()) GetAllPainters();
    if (paints.empty()) return;
    MOTA_CustomizationLoadout* loadout = Loadout();
    if (!loadout) return;
    // The authored colours, taken once: a painter's material may be its renderer's own
    // instance, which a paint changes.
    if (defaultColors.size() != paints.size()) defaultColors.clear();
    // When the counts already match, the loop does nothing and the first capture stands. With 4
    // painters and 3 stored colours, the list was cleared above and all 4 are read.
    for (size_t i = defaultColors.size(); i < paints.size(); ++i) {
        const auto& painter = paints[i];
        const bool hasMaterial = painter && painter->paintMaterial;
        // White only fills the place, so that index i means the same painter in both lists.
        defaultColors.push_back(hasMaterial ? painter->paintMaterial->GetColor(painter->id)
                                            : engine::Color::white());
    }
    color = loadout->paint;
    // The unpainted value is a marker, not a colour to apply; the body then keeps its authored
    // look.
    if (!(color == MOTA_CustomizationLoadout::unpainted)) Paint(color);
}

void MOTA_VehicleUpgrade_PaintManager::Apply(engine::Color newColor) {
    color = newColor;
    for (const auto& painter : paints)
        if (painter) painter->UpdatePaint(newColor);
    // The fitted spoiler wears the body's new colour at once.
    MOTA_Customizer* customizer = Customizer();
    if (auto* spoilers = customizer ? customizer->SpoilerManager() : nullptr)
        spoilers->Paint(newColor);
}

void MOTA_VehicleUpgrade_PaintManager::Paint(engine::Color newColor) {
    if (paints.empty()) return;
    Apply(newColor);
    Commit();
}

// Changes the look and the color field like Paint, but skips the commit.
void MOTA_VehicleUpgrade_PaintManager::PaintWithoutSave(engine::Color newColor) {
    if (paints.empty()) return;
    Apply(newColor);
}

void MOTA_VehicleUpgrade_PaintManager::Restore() {
    if (MOTA_CustomizationLoadout* loadout = Loadout()) color = loadout->paint;
    // Each painter gets its own authored colour here, which Apply could not do as it gives all of
    // them the same one. Before Initialize has captured anything the loop is empty.
    for (size_t i = 0; i < defaultColors.size() && i < paints.size(); ++i) {
        MOTA_VehicleUpgrade_Paint* painter = paints[i].get();
        if (painter && painter->paintMaterial) painter->UpdatePaint(defaultColors[i]);
    }
}
