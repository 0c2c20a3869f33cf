#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/ui/UiKinds.h"

namespace engine {

class Canvas;
class RectTransform;

/// Anything a canvas draws. Its rect is its RectTransform's; pointers hit it when it is a
/// raycast target.
class Graphic : public Behaviour {
  public:
    static constexpr std::uint32_t componentKinds = kUiGraphic;

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }
    /// Multiplied into the colour by a selectable's state (hover, press, disabled) so the
    /// authored colour stays what code set.
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    /// Colour × tint × the alpha of the canvas groups above.
    Color shownColor() const;

    RectTransform* rectTransform();
    /// The nearest canvas at or above this object, inactive ones included.
    Canvas* canvas() const;

    void Awake() override;

  protected:
    explicit Graphic(bool raycastTarget = true) : raycastTarget_(raycastTarget) {}

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
