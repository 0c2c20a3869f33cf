#include "Motadrive/Scripts/Audio/MOTA_Audio.h"

#include "Motadrive/Scripts/Base/MOTA_MainComponent.h"

MOTA_Audio* MOTA_MainComponent::Audio() {
    return ChildPart(_audio);
}

void MOTA_MainComponent::SetAudio(MOTA_Audio* value) {
    _audio = value;
}

void MOTA_Audio::RegisterWith(MOTA_MainComponent& hub) {
    hub.SetAudio(this);
}
