#include "Motadrive/Scripts/UI/MOTA_UI_SetAudio.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"

void MOTA_UI_SetAudio::OnEnable() {
    if (!dropdown) dropdown = GetComponent<engine::Dropdown>();
    if (engine::Dropdown* shown = dropdown.get())
        shown->SetValueWithoutNotify(engine::AudioListener::pause() ? 1 : 0);
}

void MOTA_UI_SetAudio::SetAudio(engine::Dropdown* changed) {
    if (changed) engine::AudioListener::SetPause(changed->value() == 1);
}
