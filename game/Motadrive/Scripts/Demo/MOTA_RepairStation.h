#pragma once
#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// Asks the damage part of a vehicle that drives into its trigger for a repair.
class MOTA_RepairStation : public MOTA_GenericComponent {
  public:
    void OnTriggerEnter(engine::Collider* other) override;
};
