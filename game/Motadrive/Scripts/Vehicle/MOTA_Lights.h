#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

class MOTA_Light;

/// The vehicle's light switches and lamp list.
/// So far only what the hub and the drivetrain reach; its own behaviour is still to come.
class MOTA_Lights : public MOTA_Component {
  public:
    std::vector<engine::Ref<MOTA_Light>> lights;  ///< the registered lamps
    bool lowBeamHeadlights = false;
    bool highBeamHeadlights = false;
    bool indicatorsLeft = false;
    bool indicatorsRight = false;
    bool indicatorsAll = false;

    /// Lists the lamp once.
    void RegisterLight(MOTA_Light* newLight);
    void RegisterWith(MOTA_MainComponent& hub) override;
    void Reload() override {}
};
