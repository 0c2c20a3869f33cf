#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

class MOTA_CarController;

/// Refuels a vehicle that stands in its trigger, at `refillSpeed` per second.
class MOTA_GasStation : public MOTA_GenericComponent {
  public:
    float refillSpeed = 1.0f;  ///< fuel units per second of contact

    void OnTriggerStay(engine::Collider* other) override;

  private:
    /// Vehicles refuelled in the current physics step: a vehicle touches with several
    /// colliders, yet fills at one rate.
    std::vector<engine::Ref<MOTA_CarController>> _servedThisStep;
    float _stepTime = -1.0f;  ///< s, the fixed time of that step
};
