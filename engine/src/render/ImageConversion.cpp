#include "engine/render/ImageConversion.h"

#include <limits>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

// The decoder's functions stay private to this file, so a test or tool that compiles its own
// copy links beside it.
#include "core/ThirdPartyWarningsOff.h"
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace engine::ImageConversion {

namespace {
constexpr int kLargestSide = 8192;  ///< px; a bigger image is refused rather than allocated
}

bool LoadImage(Texture2D& texture, std::span<const std::uint8_t> png) {
    if (png.empty() || png.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        return false;
    int width = 0, height = 0, channels = 0;
    const auto length = static_cast<int>(png.size());
    if (!stbi_info_from_memory(png.data(), length, &width, &height, &channels) || width < 1 ||
        height < 1 || width > kLargestSide || height > kLargestSide)
        return false;
    unsigned char* rgba = stbi_load_from_memory(png.data(), length, &width, &height, &channels, 4);
    if (!rgba) return false;
    std::vector<Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    // The file's rows run top first; a texture's from the bottom.
    for (int y = 0; y < height; ++y) {
        const unsigned char* row = rgba + static_cast<size_t>(height - 1 - y) * width * 4;
        for (int x = 0; x < width; ++x) {
            const unsigned char* p = row + static_cast<size_t>(x) * 4;
            pixels[static_cast<size_t>(y) * width + x] = Color32(p[0], p[1], p[2], p[3]);
        }
    }
    stbi_image_free(rgba);
    texture.Reinitialize(width, height);
    texture.SetPixels32(pixels);
    texture.Apply();
    return true;
}

}  // namespace engine::ImageConversion
