#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_Component.h"

class MOTA_Axle;

/// Lists the vehicle's axles; axles that register themselves are appended.
class MOTA_Axles : public MOTA_Component {
  public:
    using AxleList = std::vector<engine::Ref<MOTA_Axle>>;

    void RegisterWith(MOTA_MainComponent& hub) override;
    /// While empty, refilled with every axle below the manager (inactive ones included) in
    /// hierarchy order.
    AxleList& Axles();
    void SetAxles(AxleList axles) { _axles = std::move(axles); }

  private:
    AxleList _axles;
};
