#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

/// Puts its own object (not its children) on a named layer at the end of its first frame.
class FLW_SetLayer : public engine::Behaviour {
  public:
    std::string layerName = "Default";

    void Start() override;

  private:
    engine::Routine SetLayerAtEndOfFrame();
};
