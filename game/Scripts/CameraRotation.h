#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

/// The showroom turntable: turns its object about the vertical axis through the target.
class CameraRotation : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> target;
    float speed = 0.0f;  ///< degrees per second

    void Update() override;
};
