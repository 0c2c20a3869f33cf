#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

/// Gives the camera on its object short draw distances for the menus' scenery layers.
class LayerCull : public engine::Behaviour {
  public:
    void Start() override;
};

/// Gives the camera on its object short draw distances for the vehicle's layers.
class lay : public engine::Behaviour {
  public:
    std::vector<float> layermask;  ///< m per layer, 0 = the far plane; built when it starts
    engine::Ref<engine::Camera> cam;

    void Start() override;
};
