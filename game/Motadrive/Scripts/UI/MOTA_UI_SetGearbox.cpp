#include "Motadrive/Scripts/UI/MOTA_UI_SetGearbox.h"

#include "engine/ui/Dropdown.h"

#include "Motadrive/Scripts/Event/MOTA_Events.h"
#include "Motadrive/Scripts/Manager/MOTA_SceneManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"
#include "Motadrive/Scripts/Vehicle/MOTA_Gearbox.h"

namespace {

constexpr MOTA_TransmissionType kEntries[] = {MOTA_TransmissionType::Automatic,
                                              MOTA_TransmissionType::Automatic_DNRP,
                                              MOTA_TransmissionType::Manual};

int EntryOf(MOTA_TransmissionType type) {
    for (int entry = 0; entry < 3; ++entry)
        if (kEntries[entry] == type) return entry;
    return 0;
}

}  // namespace

void MOTA_UI_SetGearbox::Awake() {
    MOTA_Events::OnVehicleChangedToVehicle.Add(this,
                                               &MOTA_UI_SetGearbox::OnVehicleChangedToVehicle);
}

void MOTA_UI_SetGearbox::OnDestroy() {
    MOTA_Events::OnVehicleChangedToVehicle.Remove(this,
                                                  &MOTA_UI_SetGearbox::OnVehicleChangedToVehicle);
}

void MOTA_UI_SetGearbox::OnVehicleChangedToVehicle(MOTA_CarController* carController) {
    currentCarController = carController;
    OnEnable();
}

void MOTA_UI_SetGearbox::OnEnable() {
    currentCarController = MOTA_SceneManager::Instance()->activePlayerVehicle.get();
    MOTA_CarController* vehicle = currentCarController.get();
    MOTA_Gearbox* gearbox = vehicle ? vehicle->Gearbox() : nullptr;
    auto* dropdown = GetComponent<engine::Dropdown>();
    if (!gearbox || !dropdown) return;
    dropdown->SetValueWithoutNotify(EntryOf(gearbox->transmissionType));
}

void MOTA_UI_SetGearbox::GetGearbox(int index) {
    currentCarController = MOTA_SceneManager::Instance()->activePlayerVehicle.get();
    MOTA_CarController* vehicle = currentCarController.get();
    MOTA_Gearbox* gearbox = vehicle ? vehicle->Gearbox() : nullptr;
    if (!gearbox || index < 0 || index > 2) return;
    gearbox->transmissionType = kEntries[index];
}
