/*
 * Reaches the mask's RectTransform through RectTransform::Ensure on its own object.
 */
#include "engine/ui/Mask.h"

#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Mask::rectTransform() {
    return RectTransform::Ensure(gameObject());
}

}  // namespace engine
