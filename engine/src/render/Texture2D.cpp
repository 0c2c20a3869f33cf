/*
 * Holds a texture's pixels in memory, row by row, and fills them from code or JSON. The size of
 * `pixels_` stays equal to width times height: the functions that resize assign both together, and
 * the bulk setter refuses another count. Single-pixel access checks its range before indexing.
 */
#include "engine/render/Texture2D.h"

#include <nlohmann/json.hpp>

#include "RenderJson.h"
#include "engine/core/Debug.h"

namespace engine {

Texture2D::Texture2D(int width, int height) {
    Reinitialize(width, height);
}

// A side below 1 is logged and raised to 1, so 0x5 becomes 1x5. Earlier pixels are discarded.
void Texture2D::Reinitialize(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::LogError("Texture2D needs at least one pixel per side; got " +
                        std::to_string(width) + "x" + std::to_string(height));
        width = width < 1 ? 1 : width;
        height = height < 1 ? 1 : height;
    }
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32());
}

Color Texture2D::GetPixel(int x, int y) const {
    if (!InRange(x, y)) return Color::clear();
    // Row y starts at y * width: with width 4, pixel (1, 2) is element 9.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (!InRange(x, y)) {
        Debug::LogError("Texture2D.SetPixel: pixel (" + std::to_string(x) + ", " +
                        std::to_string(y) + ") is outside " + name);
        return;
    }
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] =
        Color32(color);
}

void Texture2D::SetPixels32(const std::vector<Color32>& pixels) {
    if (pixels.size() != pixels_.size()) {
        Debug::LogError("Texture2D.SetPixels32: " + std::to_string(pixels.size()) +
                        " pixels given, " + name + " holds " + std::to_string(pixels_.size()));
        return;
    }
    pixels_ = pixels;
}

void Texture2D::Fill(Color color) {
    pixels_.assign(pixels_.size(), Color32(color));
}

void Texture2D::FromJson(const nlohmann::json& json) {
    int w = width_, h = height_;
    detail::ReadInt(json, "width", w);
    detail::ReadInt(json, "height", h);
    // Widened to 64 bits before multiplying so a huge size cannot overflow. The cap is 67108864
    // pixels: 8192x8192 passes, 8192x8193 falls back to the current size.
    if (w < 1 || h < 1 || static_cast<long long>(w) * h > (1ll << 26)) {
        Debug::LogError("Texture2D " + name + ": size " + std::to_string(w) + "x" +
                        std::to_string(h) + " refused; kept " + std::to_string(width_) + "x" +
                        std::to_string(height_));
        w = width_;
        h = height_;
    }
    width_ = w;
    height_ = h;
    // Stays white when "color" is missing or malformed; the old pixels are replaced either way.
    Color fill = Color::white();
    detail::ReadColor(json, "color", fill);
    pixels_.assign(static_cast<size_t>(w) * static_cast<size_t>(h), Color32(fill));
    Apply();
}

}  // namespace engine
