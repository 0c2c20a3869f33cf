/*
 * Writes small RGBA images with WritePng and decodes them with stb_image, so the result is judged
 * by a separate reader. Defining STB_IMAGE_IMPLEMENTATION puts the function bodies of stb_image in
 * this unit; a second definition in the same program would clash at link time. ReadPng stands
 * outside the unnamed namespace, so other units can link to it.
 */
#include "../../../engine/src/core/ThirdPartyWarningsOff.h"
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "PngFile.h"
#include "ScopedTempDir.h"
#include "TestWorld.h"
#include "engine/host/Screenshot.h"

namespace host_test {

// Asking for 4 channels makes the buffer width * height * 4 bytes whatever the file stores. On
// failure rgba is left as it was.
bool ReadPng(const std::string& path, int& width, int& height, std::vector<std::uint8_t>& rgba) {
    int channels = 0;
    unsigned char* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return false;
    rgba.assign(data, data + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(data);
    return true;
}

}  // namespace host_test

namespace {

class ScreenshotTest : public testing_support::WorldTest {
  protected:
    testing_support::ScopedTempDir dir{"busgame-screenshot"};
    std::string path = dir.File("host_screenshot.png");
};

TEST_F(ScreenshotTest, RowsFromTheBottomAreWrittenTopFirst) {
    // 2 × 2 as OpenGL reads it back: the bottom row first.
    const std::vector<std::uint8_t> pixels = {
        255, 0, 0,   255, 0,   255, 0,   255,  // bottom: red, green
        0,   0, 255, 255, 255, 255, 255, 128,  // top: blue, half-clear white
    };
    ASSERT_TRUE(engine::WritePng(path, 2, 2, pixels));
    int w = 0, h = 0;
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(host_test::ReadPng(path, w, h, read));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    // Only the two 8-byte rows trade places. The 128 alpha must come back with its colour still
    // 255, so nothing is premultiplied.
    const std::vector<std::uint8_t> topDown = {0,   0, 255, 255, 255, 255, 255, 128,
                                               255, 0, 0,   255, 0,   255, 0,   255};
    EXPECT_EQ(read, topDown);
}

TEST_F(ScreenshotTest, MismatchedPixelsAndUnwritablePathsAreErrors) {
    const std::vector<std::uint8_t> pixels(2 * 2 * 4, 0);
    // The 16 bytes fit 2 x 2, but 3 x 2 needs 24, and the call is refused before a file appears.
    EXPECT_FALSE(engine::WritePng(path, 3, 2, pixels));
    EXPECT_TRUE(log.Contains("Screenshot '" + path + "' not written: the pixels do not match 3x2"));
    EXPECT_FALSE(std::filesystem::exists(path));
    // The size matches here, so the failure comes from the missing directory.
    EXPECT_FALSE(engine::WritePng("/nonexistent/dir/shot.png", 2, 2, pixels));
    EXPECT_TRUE(log.Contains("Screenshot '/nonexistent/dir/shot.png' could not be written"));
}

}  // namespace
