/*
 * Carries out clicks in the customisation panel. Nearly every handler takes the same path: player
 * vehicle, its customizer, the manager for that kind of part, then one call with the values stored
 * on the button. The path is walked anew on each click, so buttons hold no vehicle and act on
 * whichever one is active at that moment. Decal buttons are the exception in having a second step,
 * as their target place can be set by another button first.
 */
#include "Motadrive/Scripts/UI/MOTA_UI_CustomizationButtons.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_DecalManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_NeonManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_PaintManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SirenManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SpoilerManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_UpgradeManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_WheelManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

// Each link may be missing, and the result is then null, so callers have to test it before asking
// for a manager.
MOTA_Customizer* MOTA_PlayerCustomizer() {
    MOTA_SceneManager* scene = MOTA_SceneManager::Instance();
    MOTA_CarController* vehicle = scene ? scene->activePlayerVehicle.get() : nullptr;
    return vehicle ? vehicle->Customizer() : nullptr;
}

// Maps the button's choice to fixed RGBA components, which OnClick hands to the paint manager.
engine::Color MOTA_UI_Color::ColorOf(PickedColor picked) {
    switch (picked) {
        case PickedColor::Orange:
            return {1.0f, 0.5f, 0.0f, 1.5f};
        case PickedColor::Red:
            return {1.0f, 0.0f, 0.0f, 1.0f};
        case PickedColor::Green:
            return {0.0f, 1.0f, 0.0f, 1.0f};
        case PickedColor::Blue:
            return {0.0f, 0.0f, 1.0f, 1.0f};
        case PickedColor::Black:
            return {0.0f, 0.0f, 0.0f, 1.0f};
        case PickedColor::White:
            return {1.0f, 1.0f, 1.0f, 1.0f};
        case PickedColor::Cyan:
            return {0.0f, 1.0f, 1.0f, 1.0f};
        case PickedColor::Magenta:
            return {1.0f, 0.0f, 1.0f, 1.0f};
        case PickedColor::Pink:
            return {1.0f, 0.0f, 0.5f, 1.0f};
    }
    // Reached only by a number cast to the enum that matches no case. A new colour needs its own
    // case above, or it ends up here as transparent black.
    return {0.0f, 0.0f, 0.0f, 0.0f};
}

void MOTA_UI_Color::OnClick() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    if (auto* paints = customizer ? customizer->PaintManager() : nullptr)
        paints->Paint(ColorOf(_pickedColor));
}

// Passes the index on as it is, including the -1 a button has until one is set; what an index
// selects is up to the manager.
void MOTA_UI_Spoiler::OnClick() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    if (auto* spoilers = customizer ? customizer->SpoilerManager() : nullptr)
        spoilers->Upgrade(index);
}

void MOTA_UI_Siren::Upgrade() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    if (auto* sirens = customizer ? customizer->SirenManager() : nullptr) sirens->Upgrade(index);
}

// Uses the location current at the time of the click, which a MOTA_UI_DecalSetLocation button may
// have changed since the scene was authored.
void MOTA_UI_Decal::Upgrade() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    if (auto* decals = customizer ? customizer->DecalManager() : nullptr)
        decals->Upgrade(location, material);
}

// Touches no vehicle: it writes its location into the decal buttons, and a later click on one of
// them applies its material there. With location 2, for example, the next decal clicked goes to
// the left side.
void MOTA_UI_DecalSetLocation::Upgrade() {
    for (MOTA_UI_Decal* button : engine::Object::FindObjectsOfType<MOTA_UI_Decal>(true))
        button->SetLocation(location);
}

void MOTA_UI_Neon::Upgrade() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    if (auto* neons = customizer ? customizer->NeonManager() : nullptr) neons->Upgrade(material);
}

void MOTA_UI_Wheel::OnClick() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    if (auto* wheels = customizer ? customizer->WheelManager() : nullptr)
        wheels->UpdateWheel(wheelIndex);
}

// Reads the level back from the upgrade manager instead of counting clicks, so the label shows
// what the vehicle really has. Without a manager or a label the text is left alone.
void MOTA_UI_Upgrade::ShowLevel() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    auto* upgrades = customizer ? customizer->UpgradeManager() : nullptr;
    if (!upgrades || !levelText) return;
    int level = 0;
    switch (upgradeClass) {
        case UpgradeClass::Engine:
            level = upgrades->EngineLevel();
            break;
        case UpgradeClass::Handling:
            level = upgrades->HandlingLevel();
            break;
        case UpgradeClass::Brake:
            level = upgrades->BrakeLevel();
            break;
        case UpgradeClass::Speed:
            level = upgrades->SpeedLevel();
            break;
    }
    levelText->SetText(std::to_string(level));
}

// Refreshes on opening, since the vehicle or its levels may have changed while the panel was
// hidden.
void MOTA_UI_Upgrade::OnEnable() {
    ShowLevel();
}

// The class chosen on the button selects the upgrade call; a new class needs a case both here and
// in ShowLevel.
void MOTA_UI_Upgrade::OnClick() {
    MOTA_Customizer* customizer = MOTA_PlayerCustomizer();
    auto* upgrades = customizer ? customizer->UpgradeManager() : nullptr;
    if (!upgrades) return;
    switch (upgradeClass) {
        case UpgradeClass::Engine:
            upgrades->UpgradeEngine();
            break;
        case UpgradeClass::Handling:
            upgrades->UpgradeHandling();
            break;
        case UpgradeClass::Brake:
            upgrades->UpgradeBrake();
            break;
        case UpgradeClass::Speed:
            upgrades->UpgradeSpeed();
            break;
    }
    // Has to follow the upgrade, so that the label gets the level after the click and not the one
    // before it.
    ShowLevel();
}

// Goes to the customizer itself, not to one of its managers.
void MOTA_UI_DeleteCustomization::OnClick() {
    if (MOTA_Customizer* customizer = MOTA_PlayerCustomizer()) customizer->Delete();
}
