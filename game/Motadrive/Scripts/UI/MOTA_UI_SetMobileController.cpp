#include "Motadrive/Scripts/UI/MOTA_UI_SetMobileController.h"

#include "engine/ui/Dropdown.h"

#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

void MOTA_UI_SetMobileController::OnEnable() {
    auto* dropdown = GetComponent<engine::Dropdown>();
    MOTA_Settings* settings = MOTASettings();
    if (!dropdown || !settings) return;
    dropdown->SetValueWithoutNotify(static_cast<int>(settings->mobileController));
}

void MOTA_UI_SetMobileController::SetMobileController(int index) {
    if (index < 0 || index > 3) return;
    MOTA::SetMobileController(static_cast<MOTA_Settings::MobileController>(index));
}
