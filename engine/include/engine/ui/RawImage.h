#pragma once
#include <string>

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A whole texture (or a part of it by uv rect) drawn into the rect, with no sprite.
class RawImage : public Graphic {
  public:
    std::string textureName;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  ///< normalized texture coordinates
};

}  // namespace engine
