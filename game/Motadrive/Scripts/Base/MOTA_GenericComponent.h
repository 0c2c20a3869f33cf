#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MOTA_GroundMaterials;
class MOTA_Settings;

/// Base of the vehicle component's scene-level helpers that belong to no vehicle.
class MOTA_GenericComponent : public engine::Behaviour {
  public:
    MOTA_Settings* MOTASettings();
    MOTA_GroundMaterials* MOTAGroundMaterials();

  private:
    engine::Ref<MOTA_Settings> _MOTASettings;
    engine::Ref<MOTA_GroundMaterials> _MOTAGroundMaterials;
};
