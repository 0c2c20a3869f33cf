#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/AI/MOTA_AIBrakeZone.h"
#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// The brake zones of a route; their volumes are kept out of every ray.
class MOTA_AIBrakeZonesContainer : public MOTA_GenericComponent {
  public:
    std::vector<engine::Ref<MOTA_AIBrakeZone>> brakeZones;

    void GetAllBrakeZones();
    void Awake() override;
};
