/*
 * Opens the customisation panel when a collider belonging to a vehicle with a customizer enters
 * the trigger; closing it is not done here.
 */
#include "Motadrive/Scripts/Customization/MOTA_CustomizationStation.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include "Motadrive/Scripts/Customization/MOTA_Customizer.h"
#include "Motadrive/Scripts/UI/MOTA_UIManager.h"
#include "Motadrive/Scripts/Vehicle/MOTA_CarController.h"

void MOTA_CustomizationStation::OnTriggerEnter(engine::Collider* other) {
    MOTA_CarController* vehicle =
        other ? other->GetComponentInParent<MOTA_CarController>() : nullptr;
    // Other colliders and vehicles without a customizer are ignored silently, whereas a missing UI
    // manager is logged as an error.
    if (!vehicle || !vehicle->Customizer()) return;
    MOTA_UIManager* ui = MOTA_UIManager::Instance();
    if (!ui) {
        engine::Debug::LogError("MOTA_UIManager couldn't be found in the scene.");
        return;
    }
    if (engine::GameObject* panel = ui->customization.get()) panel->SetActive(true);
}
