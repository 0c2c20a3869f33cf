#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

class MOTA_Light;

/// The vehicle's light switches and lamp list. The input part toggles beams and indicators;
/// brake and reverse follow the hub every frame; each lamp reads the switches.
class MOTA_Lights : public MOTA_Component {
  public:
    std::vector<engine::Ref<MOTA_Light>> lights;
    bool lowBeamHeadlights = false;
    bool highBeamHeadlights = false;
    bool brakeLights = false;
    bool reverseLights = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;
    float indicatorTimer = 0.0f;  ///< s into the 1 s blink cycle
    bool tailLightFound = false;
    bool highBeamLightFound = false;
    bool highBeamWithLowBeamOnly = false;

    /// Each call builds a new list, in list order.
    std::vector<MOTA_Light*> Headlights() const;
    std::vector<MOTA_Light*> Brakelights() const;
    std::vector<MOTA_Light*> Reverselights() const;
    std::vector<MOTA_Light*> Indicatorlights() const;

    /// Lists the lamp unless listed, and notes a high-beam or tail lamp.
    void RegisterLight(MOTA_Light* newLight);
    /// Every lamp below the part, inactive ones too.
    void GetAllLights();

    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override { indicatorTimer = 0.0f; }

    void Update() override;
};
