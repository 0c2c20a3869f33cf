#pragma once
#include <memory>

#include "engine/core/Vector2.h"

namespace engine {
class Image;
class Sprite;
}  // namespace engine

/// The interface's skins, painted in code: white and grey so an image's colour tints them, and
/// nine-sliced so the corners keep their size on any panel.
namespace scenes::art {

enum class Skin {
    Panel,   ///< rounded corners and a faint rim
    Button,  ///< rounded, bevelled: a lit top edge and a shaded bottom one
};

/// The skin's sprite, painted and added to the resources the first time it is asked for.
std::shared_ptr<engine::Sprite> SkinSprite(Skin skin);

/// Dresses an image of `size` (px) in the skin, nine-sliced. Rects thinner than the skin's
/// corners (bars, gauge fills, strips) stay plain.
void Wear(engine::Image& image, Skin skin, engine::Vector2 size);

}  // namespace scenes::art
