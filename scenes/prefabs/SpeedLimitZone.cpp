/*
 * Assembles a grey 5 m by 30 m trigger pad with yellow stripes and a MOTA_SpeedLimiter on the
 * pad's own object, and registers that builder as a prefab.
 */
#include "prefabs/SpeedLimitZone.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "prefabs/TriggerPad.h"

#include "Motadrive/Scripts/Others/MOTA_SpeedLimiter.h"

using namespace engine;

namespace scenes {

GameObject* BuildSpeedLimitZone() {
    constexpr float kLength = 30.0f;  ///< m
    GameObject* zone =
        BuildTriggerPad("SpeedLimitZone", {5.0f, 3.0f, kLength}, {0.3f, 0.3f, 0.3f, 1.0f});
    for (int i = 0; i < 6; ++i) {
        // Starting 2.5 m inside one end, the centres run from -12.5 to 12.5 m; another kLength
        // needs another stripe count.
        const float z = -kLength * 0.5f + 2.5f + 5.0f * static_cast<float>(i);
        AddPropBlock(("Stripe" + std::to_string(i)).c_str(), zone->transform(), {0.0f, 0.03f, z},
                     {4.6f, 0.02f, 0.6f}, {1.0f, 0.85f, 0.1f, 1.0f});
    }
    zone->AddComponent<MOTA_SpeedLimiter>();
    return zone;
}

void RegisterSpeedLimitZonePrefab() {
    Prefab::Register("SpeedLimitZone", BuildSpeedLimitZone);
}

}  // namespace scenes
