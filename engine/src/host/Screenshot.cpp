#include "engine/host/Screenshot.h"

#include <stb/stb_image_write.h>

#include "engine/core/Debug.h"

namespace engine {

bool WritePng(const std::string& path, int width, int height,
              std::span<const std::uint8_t> rgbaFromBottom) {
    if (width < 1 || height < 1 ||
        rgbaFromBottom.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        Debug::LogError("Screenshot '" + path + "' not written: the pixels do not match " +
                        std::to_string(width) + "x" + std::to_string(height));
        return false;
    }
    // A negative stride from the last row writes the picture top row first, as PNG wants.
    const int stride = width * 4;
    const std::uint8_t* topRow = rgbaFromBottom.data() + static_cast<size_t>(height - 1) * stride;
    if (!stbi_write_png(path.c_str(), width, height, 4, topRow, -stride)) {
        Debug::LogError("Screenshot '" + path + "' could not be written");
        return false;
    }
    return true;
}

}  // namespace engine
