/*
 * Keeps the fill amount within 0 to 1, with NaN stored as 0.
 */
#include "engine/ui/Image.h"

#include "engine/core/Mathf.h"

namespace engine {

void Image::SetFillAmount(float amount) {
    fillAmount_ = amount == amount ? Mathf::Clamp01(amount) : 0.0f;
}

}  // namespace engine
