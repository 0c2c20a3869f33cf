#include "Motadrive/Scripts/UI/MOTA_UI_SetQuality.h"

#include "engine/core/GameObject.h"
#include "engine/platform/QualitySettings.h"
#include "engine/ui/Dropdown.h"

void MOTA_UI_SetQuality::OnEnable() {
    if (!dropdown) dropdown = GetComponent<engine::Dropdown>();
    if (engine::Dropdown* shown = dropdown.get())
        shown->SetValueWithoutNotify(engine::QualitySettings::GetQualityLevel());
}

void MOTA_UI_SetQuality::SetQualityLevel(engine::Dropdown* changed) {
    if (changed) engine::QualitySettings::SetQualityLevel(changed->value(), true);
}
