#pragma once
#include "engine/core/GameObject.h"

/// Classifies the device by its memory and stores the class under "Quality" when it starts.
class QualityManager : public engine::Behaviour {
  public:
    void Start() override { CheckRAM(); }
    void CheckRAM();
};
