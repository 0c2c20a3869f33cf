#pragma once
#include "engine/core/GameObject.h"

/// Spins its object about its local z axis by a fixed angle every frame.
class RotateObject : public engine::Behaviour {
  public:
    float speed = 0.5f;  ///< degrees per frame

    void Update() override;
};
