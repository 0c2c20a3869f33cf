#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/UiKinds.h"

namespace engine {

class RectTransform;

/// Clips everything below it to its rect, for drawing and for pointers.
class Mask : public Behaviour {
  public:
    static constexpr std::uint32_t componentKinds = kUiMask;

    /// Whether the graphic on the mask's own object is drawn.
    bool showMaskGraphic = true;

    RectTransform* rectTransform();
};

}  // namespace engine
