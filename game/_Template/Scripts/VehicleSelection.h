#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The menus' garage. Only the bus index that the profile's unlock flag reads is here yet.
class VehicleSelection : public engine::Behaviour {
  public:
    static engine::Ref<VehicleSelection> Instance;
    int vehicleIndex = 0;  ///< the bus on show
};
