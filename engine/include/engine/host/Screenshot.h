#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace engine {

/// Writes 8-bit RGBA pixels, given row by row from the bottom as OpenGL reads them back, to a
/// PNG file. False, with an error line, when the size does not match the pixels or the file
/// cannot be written.
bool WritePng(const std::string& path, int width, int height,
              std::span<const std::uint8_t> rgbaFromBottom);

}  // namespace engine
