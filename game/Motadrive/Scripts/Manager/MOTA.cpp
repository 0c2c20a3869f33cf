/*
 * Forwards short static calls either to the scene manager or to one part of a given vehicle, and
 * keeps no state of its own. The vehicle calls look the part up first and do nothing when the
 * vehicle or the part is null; only the repairs log that case. Several calls merely write a field
 * on the target, such as a repair request or a control flag, and leave the rest to the object that
 * owns it.
 */
#include "Motadrive/Scripts/Manager/MOTA.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "engine/ui/Image.h"

#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Manager/MOTA_SkidmarksManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Damage.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"
#include "Motadrive/Scripts/Vehicle/MOTA_OtherAddons.h"
#include "Scripts/UIScripts/UIManager.h"

using namespace engine;

namespace {
// Walks from vehicle to addons to recorder and yields null at the first missing link, which turns
// the record and replay calls below into no-ops.
MOTA_Recorder* RecorderOf(MOTA_CarController* vehicle) {
    MOTA_OtherAddons* addons = vehicle ? vehicle->OtherAddonsManager() : nullptr;
    return addons ? addons->Recorder() : nullptr;
}

// Empties a set by its count and raises `updated` with it, so the two must be written together.
// Null entries are skipped, which lets callers pass list entries unchecked.
void Clean(MOTA_Skidmarks* marks) {
    if (!marks) return;
    marks->numMarks = 0;
    marks->updated = true;
}
}  // namespace

// Returns null when nothing could be instantiated or the template has no controller. Otherwise the
// vehicle is activated, given its control flag, registered if asked, and only then has its engine
// started or killed.
MOTA_CarController* MOTA::SpawnMOTA(const Prefab* vehicleTemplate, const Vector3& position,
                                    const Quaternion& rotation, bool registerAsPlayerVehicle,
                                    bool isControllable, bool isEngineRunning) {
    GameObject* spawned = Instantiate(vehicleTemplate, position, rotation);
    if (!spawned) return nullptr;
    spawned->SetActive(true);
    auto* vehicle = spawned->GetComponent<MOTA_CarController>();
    if (!vehicle) {
        Debug::LogError("MOTA: the template " + spawned->name + " has no MOTA_CarController");
        return nullptr;
    }
    vehicle->canControl = isControllable;
    // The one-argument registration leaves canControl alone, so the value written just above
    // stands.
    if (registerAsPlayerVehicle) MOTA_SceneManager::Instance()->RegisterPlayer(vehicle);
    if (isEngineRunning) {
        vehicle->StartEngine();
    } else {
        vehicle->KillEngine();
    }
    return vehicle;
}

// Changes neither control nor engine; the longer overloads set one or both as well.
void MOTA::RegisterPlayerVehicle(MOTA_CarController* vehicle) {
    MOTA_SceneManager::Instance()->RegisterPlayer(vehicle);
}

void MOTA::RegisterPlayerVehicle(MOTA_CarController* vehicle, bool isControllable) {
    MOTA_SceneManager::Instance()->RegisterPlayer(vehicle, isControllable);
}

void MOTA::RegisterPlayerVehicle(MOTA_CarController* vehicle, bool isControllable,
                                 bool engineState) {
    MOTA_SceneManager::Instance()->RegisterPlayer(vehicle, isControllable, engineState);
}

void MOTA::DeRegisterPlayerVehicle() {
    MOTA_SceneManager::Instance()->DeRegisterPlayer();
}

void MOTA::SetControl(MOTA_CarController* vehicle, bool isControllable) {
    if (vehicle) vehicle->canControl = isControllable;
}

void MOTA::SetExternalControl(MOTA_CarController* vehicle, bool isExternal) {
    if (vehicle) vehicle->canControl = isExternal;
}

void MOTA::SetEngine(MOTA_CarController* vehicle, bool engineState) {
    if (!vehicle) return;
    if (engineState) {
        vehicle->StartEngine();
    } else {
        vehicle->KillEngine();
    }
}

// MOTA_MobileInputs::Update hands this field to its widget switching every frame while mobile
// controls are enabled, so nothing has to be notified from here.
void MOTA::SetMobileController(MOTA_Settings::MobileController mobileController) {
    if (MOTA_Settings* settings = MOTA_Settings::Instance()) {
        settings->mobileController = mobileController;
    }
    Debug::Log(std::string("Mobile Controller has been changed to ") + ToString(mobileController));
}

// A bool can name only Automatic or Manual; a caller that already holds a transmission type uses
// the other overload.
void MOTA::SetAutomaticGear(MOTA_CarController* vehicle, bool state) {
    SetAutomaticGear(vehicle, state ? MOTA_Gearbox::TransmissionType::Automatic
                                    : MOTA_Gearbox::TransmissionType::Manual);
}

void MOTA::SetAutomaticGear(MOTA_CarController* vehicle, MOTA_TransmissionType transmissionType) {
    MOTA_Gearbox* gearbox = vehicle ? vehicle->Gearbox() : nullptr;
    if (gearbox) gearbox->transmissionType = transmissionType;
}

void MOTA::StartStopRecord(MOTA_CarController* vehicle) {
    if (MOTA_Recorder* recorder = RecorderOf(vehicle)) recorder->Record();
}

void MOTA::StartStopReplay(MOTA_CarController* vehicle) {
    if (MOTA_Recorder* recorder = RecorderOf(vehicle)) recorder->Play();
}

void MOTA::StartStopReplay(MOTA_CarController* vehicle,
                           const MOTA_Recorder::RecordedClip& recordedClip) {
    if (MOTA_Recorder* recorder = RecorderOf(vehicle)) recorder->Play(recordedClip);
}

void MOTA::StopRecordReplay(MOTA_CarController* vehicle) {
    if (MOTA_Recorder* recorder = RecorderOf(vehicle)) recorder->Stop();
}

void MOTA::SetBehavior(int behaviorIndex) {
    MOTA_SceneManager::Instance()->SetBehavior(behaviorIndex);
    Debug::Log("Behavior has been changed to " + std::to_string(behaviorIndex));
}

void MOTA::ChangeCamera() {
    MOTA_SceneManager::Instance()->ChangeCamera();
}

void MOTA::Transport(const Vector3& position, const Quaternion& rotation) {
    MOTA_SceneManager::Instance()->Transport(position, rotation);
}

void MOTA::Transport(MOTA_CarController* vehicle, const Vector3& position,
                     const Quaternion& rotation) {
    MOTA_SceneManager::Instance()->Transport(vehicle, position, rotation);
}

void MOTA::Transport(MOTA_CarController* vehicle, const Vector3& position,
                     const Quaternion& rotation, bool resetVelocity) {
    MOTA_SceneManager::Instance()->Transport(vehicle, position, rotation, resetVelocity);
}

void MOTA::CleanSkidmarks() {
    for (const auto& marks : MOTA_SkidmarksManager::Instance()->skidmarks) Clean(marks.get());
}

void MOTA::CleanSkidmarks(int index) {
    auto& all = MOTA_SkidmarksManager::Instance()->skidmarks;
    // The test is made on the signed value, before the cast, because -1 as size_t would become a
    // huge index. With 4 sets, 0 to 3 pass, while -1 and 4 are logged and clean nothing.
    if (index < 0 || index >= static_cast<int>(all.size())) {
        Debug::LogError("MOTA: there is no skid-mark set " + std::to_string(index));
        return;
    }
    Clean(all[static_cast<size_t>(index)].get());
}

// Only raises the request on the damage part. Health and the HUD bar are not written here, unlike
// in the overload without a vehicle.
void MOTA::Repair(MOTA_CarController* carController) {
    MOTA_Damage* damage = carController ? carController->Damage() : nullptr;
    // A paid repair that cannot happen must be visible, unlike the other facade calls.
    if (!damage) {
        Debug::LogError(
            "MOTA: there is no damage part to repair on " +
            (carController ? carController->gameObject()->name : std::string("no vehicle")));
        return;
    }
    damage->repairNow = true;
}

void MOTA::Repair() {
    MOTA_CarController* vehicle = MOTA_SceneManager::Instance()->activePlayerVehicle.get();
    MOTA_Damage* damage = vehicle ? vehicle->Damage() : nullptr;
    if (!damage) {
        Debug::LogError("MOTA: there is no player vehicle with a damage part to repair");
        return;
    }
    damage->repairNow = true;
    // Health is filled at once because the bar at the end of this method is computed from it in
    // the same call.
    damage->currentHealth = damage->maxHealth;
    UIManager* hud = UIManager::Instance();
    engine::Image* bar = hud ? hud->DamageFillImage.get() : nullptr;
    // By now the repair has been requested and health is full, so a missing HUD costs only the
    // display.
    if (!bar) {
        Debug::LogError("MOTA: there is no damage bar on a gameplay HUD to show the repair");
        return;
    }
    // A maximum of 100 gives 100 / 100 = 1, a full bar. The test avoids dividing by zero and shows
    // an empty bar for a maximum of 0 or less.
    bar->SetFillAmount(damage->maxHealth > 0.0f ? damage->currentHealth / damage->maxHealth : 0.0f);
}
