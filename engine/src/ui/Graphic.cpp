/*
 * Ensures that a graphic has a RectTransform and derives the colour it is shown with.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Awake() {
    RectTransform::Ensure(gameObject());
}

RectTransform* Graphic::rectTransform() {
    return RectTransform::Ensure(gameObject());
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

Color Graphic::shownColor() const {
    Color shown = color_ * tint_;
    // Groups fade only the alpha: 0.8 under groups that multiply to 0.5 gives 0.4.
    shown.a *= CanvasGroup::AlphaAt(gameObject());
    return shown;
}

}  // namespace engine
