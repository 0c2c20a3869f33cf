/*
 * Owns a vehicle's loadout and drives the upgrade managers below it as a group: setting up,
 * resetting, hiding and showing. Awake settles the save name, loads the stored loadout if asked
 * to, and only then may the managers be initialized, at the moment initializeMethod selects. Each
 * manager is looked up on first use and may be absent, so each call on one is guarded. A hold
 * count is raised while the managers are set up or reset.
 */
#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Preferences.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_CustomizationManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_DecalManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_NeonManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_PaintManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SirenManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_SpoilerManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_UpgradeManager.h"
#include "Motadrive/Scripts/Upgrades/Managers/MOTA_VehicleUpgrade_WheelManager.h"

MOTA_Customizer* MOTA_MainComponent::Customizer() {
    return ChildPart(_customizer);
}

void MOTA_MainComponent::SetCustomizer(MOTA_Customizer* value) {
    _customizer = value;
}

void MOTA_Customizer::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetCustomizer(this);
}

namespace {

template <class T>
T* Cached(engine::Ref<T>& cache, const MOTA_Customizer& owner) {
    // The search is repeated for as long as nothing is cached, so a manager added later is still
    // found. A vehicle without that manager searches its children on each call.
    if (!cache) cache = owner.GetComponentInChildren<T>(true);
    return cache.get();
}

}  // namespace

MOTA_VehicleUpgrade_PaintManager* MOTA_Customizer::PaintManager() {
    return Cached(_paintManager, *this);
}
MOTA_VehicleUpgrade_WheelManager* MOTA_Customizer::WheelManager() {
    return Cached(_wheelManager, *this);
}
MOTA_VehicleUpgrade_UpgradeManager* MOTA_Customizer::UpgradeManager() {
    return Cached(_upgradeManager, *this);
}
MOTA_VehicleUpgrade_SpoilerManager* MOTA_Customizer::SpoilerManager() {
    return Cached(_spoilerManager, *this);
}
MOTA_VehicleUpgrade_SirenManager* MOTA_Customizer::SirenManager() {
    return Cached(_sirenManager, *this);
}
MOTA_VehicleUpgrade_CustomizationManager* MOTA_Customizer::CustomizationManager() {
    return Cached(_customizationManager, *this);
}
MOTA_VehicleUpgrade_DecalManager* MOTA_Customizer::DecalManager() {
    return Cached(_decalManager, *this);
}
MOTA_VehicleUpgrade_NeonManager* MOTA_Customizer::NeonManager() {
    return Cached(_neonManager, *this);
}

MOTA_CustomizationLoadout* MOTA_Customizer::GetLoadout() {
    // Created on demand, so callers never get null, even when nothing was loaded.
    if (!loadout) loadout = std::make_unique<MOTA_CustomizationLoadout>();
    return loadout.get();
}

void MOTA_Customizer::Save() {
    engine::Preferences::SetString(saveFileName, GetLoadout()->ToJsonText());
}

void MOTA_Customizer::Load() {
    // With no stored text the present loadout stays as it is.
    if (!engine::Preferences::HasKey(saveFileName)) return;
    // Replaces the whole loadout, with a default one if the text cannot be used. The old object is
    // destroyed, so a pointer taken from GetLoadout before this must not be used afterwards.
    loadout = MOTA_CustomizationLoadout::FromJsonText(engine::Preferences::GetString(saveFileName),
                                                      saveFileName);
}

MOTA_Customizer::SaveHold::SaveHold(MOTA_Customizer* customizer) : _customizer(customizer) {
    // A count and not a flag, so holds can nest: two of them raise it to 2, and it is back at 0
    // only when both have ended.
    if (customizer) ++customizer->_saveHolds;
}

MOTA_Customizer::SaveHold::~SaveHold() {
    // The customizer may be destroyed while the hold lives, so it is asked for again before the
    // count is lowered.
    if (MOTA_Customizer* customizer = _customizer.get()) --customizer->_saveHolds;
}

void MOTA_Customizer::Initialize() {
    GetLoadout();
    // Lives until the function returns and so spans all the Initialize calls below. It has to be a
    // named object; an unnamed one would end on this very line.
    const SaveHold hold(this);
    if (auto* m = PaintManager()) m->Initialize();
    if (auto* m = WheelManager()) m->Initialize();
    if (auto* m = UpgradeManager()) m->Initialize();
    if (auto* m = SpoilerManager()) m->Initialize();
    if (auto* m = SirenManager()) m->Initialize();
    if (auto* m = CustomizationManager()) m->Initialize();
    if (auto* m = DecalManager()) m->Initialize();
    if (auto* m = NeonManager()) m->Initialize();
}

void MOTA_Customizer::Delete() {
    if (engine::Preferences::HasKey(saveFileName)) engine::Preferences::DeleteKey(saveFileName);
    // The fresh loadout must be in place before the Restore calls, so that a manager asking for it
    // finds defaults and not the deleted choices.
    loadout = std::make_unique<MOTA_CustomizationLoadout>();
    const SaveHold hold(this);
    if (auto* m = PaintManager()) m->Restore();
    if (auto* m = WheelManager()) m->Restore();
    if (auto* m = UpgradeManager()) m->Restore();
    if (auto* m = SpoilerManager()) m->Restore();
    if (auto* m = SirenManager()) m->Restore();
    if (auto* m = CustomizationManager()) m->Restore();
    if (auto* m = DecalManager()) m->Restore();
    if (auto* m = NeonManager()) m->Restore();
}

// Covers spoilers, sirens, decals and neons; paint, wheels, upgrades and tuning stay as they are.
// ShowAll handles the same four.
void MOTA_Customizer::HideAll() {
    if (auto* m = SpoilerManager()) m->DisableAll();
    if (auto* m = SirenManager()) m->DisableAll();
    if (auto* m = DecalManager()) m->DisableAll();
    if (auto* m = NeonManager()) m->DisableAll();
}

void MOTA_Customizer::ShowAll() {
    if (auto* m = SpoilerManager()) m->EnableAll();
    if (auto* m = SirenManager()) m->EnableAll();
    if (auto* m = DecalManager()) m->EnableAll();
    if (auto* m = NeonManager()) m->EnableAll();
}

void MOTA_Customizer::Awake() {
    MOTA_Component::Awake();
    // Must come before Load, which uses the name as its key. Vehicles whose root objects share a
    // name also share one stored loadout unless they are given names of their own.
    if (saveFileName.empty()) saveFileName = transform()->root()->gameObject()->name;
    if (autoLoadLoadout) Load();
    if (initializeMethod == InitializeMethod::WhenWaking) Initialize();
}

void MOTA_Customizer::OnEnable() {
    MOTA_Component::OnEnable();
    // Runs at each enabling, so switching the component off and on sets the managers up again.
    if (initializeMethod == InitializeMethod::WhenEnabled) Initialize();
}

void MOTA_Customizer::Start() {
    if (initializeMethod == InitializeMethod::WhenStarting) Initialize();
    if (initializeMethod == InitializeMethod::AfterPhysicsStep)
        StartRoutine(InitializeAfterPhysicsStep());
}

engine::Routine MOTA_Customizer::InitializeAfterPhysicsStep() {
    // Lets one physics step pass before the managers are set up; Start itself returns without
    // waiting.
    co_await engine::WaitForFixedUpdate();
    Initialize();
}
