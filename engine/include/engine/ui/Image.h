#pragma once
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// A sprite drawn into the rect, whole, nine-sliced, tiled or partly filled (gauges).
class Image : public Graphic {
  public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// Fill origins by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    /// Radial90 0 bottom-left … 3 bottom-right; Radial180 0 bottom, 1 left, 2 top, 3 right;
    /// Radial360 0 bottom, 1 right, 2 top, 3 left.

    std::shared_ptr<Sprite> sprite;
    /// Shown in place of `sprite` while set (a selectable's sprite swap uses it).
    std::shared_ptr<Sprite> overrideSprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;

    /// Share of the picture shown when Filled, always within 0..1.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  ///< clamped to 0..1; not a number gives 0

    const Sprite* activeSprite() const {
        return overrideSprite ? overrideSprite.get() : sprite.get();
    }

  private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
