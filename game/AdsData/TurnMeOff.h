#pragma once
#include "engine/core/GameObject.h"

/// Deactivates its own object a fixed time of game time after each time it is enabled.
class TurnMeOff : public engine::Behaviour {
  public:
    float delay = 0.5f;  ///< s of game time

    void OnEnable() override;
    void OnDisable() override;
    void TurnOff();
};
