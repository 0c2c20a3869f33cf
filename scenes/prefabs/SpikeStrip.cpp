#include "prefabs/SpikeStrip.h"

#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "prefabs/TriggerPad.h"

#include "Motadrive/Scripts/Others/MOTA_SpikeStrip.h"

using namespace engine;

namespace scenes {

// The box reaches 1 m up so it holds the wheel centres that roll over it.
GameObject* BuildSpikeStrip() {
    GameObject* strip = BuildTriggerPad("SpikeStrip", {4.0f, 1.0f, 0.6f}, {0.1f, 0.1f, 0.1f, 1.0f});
    AddPropBlock("Spikes", strip->transform(), {0.0f, 0.05f, 0.0f}, {4.0f, 0.08f, 0.3f},
                 {0.75f, 0.75f, 0.8f, 1.0f});
    strip->AddComponent<MOTA_SpikeStrip>();
    return strip;
}

void RegisterSpikeStripPrefab() {
    Prefab::Register("SpikeStrip", BuildSpikeStrip);
}

}  // namespace scenes
