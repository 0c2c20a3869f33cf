#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

namespace engine {
class Light;
}

/// Flashes the red lights in even seconds and the blue ones in odd seconds, in short strobes,
/// while the siren is on; fades them all out when it is off.
class MOTA_PoliceLights : public MOTA_Component {
  public:
    enum class SirenMode { Off = 0, On = 1 };

    SirenMode sirenMode = SirenMode::Off;
    std::vector<engine::Ref<engine::Light>> redLights;
    std::vector<engine::Ref<engine::Light>> blueLights;

    void SetSiren(bool state) { sirenMode = state ? SirenMode::On : SirenMode::Off; }
    /// The flasher at game time `t` (s).
    void Flash(float t);
    void Update() override;
};
