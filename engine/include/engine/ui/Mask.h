#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

/// Clips everything below it to its rect, for drawing and for pointers.
class Mask : public Behaviour {
  public:
    /// Whether the graphic on the mask's own object is drawn.
    bool showMaskGraphic = true;

    RectTransform* rectTransform();
};

}  // namespace engine
