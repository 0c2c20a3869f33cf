#include "Motadrive/Scripts/UI/MOTA_UI_SetBehaviorType.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Dropdown.h"

#include "Motadrive/Scripts/Manager/MOTA.h"
#include "Motadrive/Scripts/ScriptableObjects/MOTA_Settings.h"

void MOTA_UI_SetBehaviorType::OnEnable() {
    auto* dropdown = GetComponent<engine::Dropdown>();
    MOTA_Settings* settings = MOTASettings();
    if (!dropdown || !settings) return;
    dropdown->SetValueWithoutNotify(settings->overrideBehavior ? settings->behaviorSelectedIndex
                                                               : 0);
}

void MOTA_UI_SetBehaviorType::SetBehaviorType(int index) {
    MOTA_Settings* settings = MOTASettings();
    const int count = settings ? static_cast<int>(settings->behaviorTypes.size()) : 0;
    if (index < 0 || index >= count) {
        // Stored as the selected preset, it would make every later lookup read past the list.
        engine::Debug::LogError("MOTA_UI_SetBehaviorType: no behaviour preset " +
                                std::to_string(index) + " (there are " + std::to_string(count) +
                                ")");
        return;
    }
    MOTA::SetBehavior(index);
}
