#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class MOTA_Settings;

/// Base of the vehicle component's UI widgets.
class MOTA_UIComponent : public engine::Behaviour {
  public:
    /// The shared settings asset, taken on first use.
    MOTA_Settings* MOTASettings();

  private:
    engine::Ref<MOTA_Settings> _MOTASettings;
};
