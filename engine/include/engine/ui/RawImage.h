#pragma once
#include <memory>

#include "engine/core/Rect.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A whole texture (or a part of it by uv rect) drawn into the rect, with no sprite.
class RawImage : public Graphic {
  public:
    std::shared_ptr<Texture> texture;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  ///< normalized texture coordinates
};

}  // namespace engine
