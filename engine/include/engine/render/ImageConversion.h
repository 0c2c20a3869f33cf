#pragma once
#include <cstdint>
#include <span>

namespace engine {

class Texture2D;

namespace ImageConversion {

/// Decodes a PNG into `texture`, which takes the image's size and pixels (bottom row first, as
/// every Texture2D holds them) and is applied. False when the bytes are not a PNG that can be
/// read; the texture is left as it was.
bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> png);

}  // namespace ImageConversion

}  // namespace engine
