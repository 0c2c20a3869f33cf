#pragma once
#include "engine/core/Behaviour.h"

/// A loose scene prop (a cone, a barrier) that wheels roll through instead of climbing.
class MOTA_Prop : public engine::Behaviour {
  public:
    void Awake() override;
    void OnEnable() override;
};
