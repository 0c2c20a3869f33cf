/*
 * Runs the texture loader against real files in a temporary folder that stands in for the
 * resources directory during a test. Each test writes its PNG or JSON files first, then loads them
 * by name without the extension and checks the pixels, the shared pointer that comes back and the
 * errors logged. Loaded textures stay registered by name between calls, so the fixture removes
 * those names again before it puts the earlier directory back. The PNG writer is compiled into
 * this translation unit with internal linkage, which keeps its functions from clashing with
 * another copy at link time.
 */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-function"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ScopedTempDir.h"
#include "TestWorld.h"
#include "engine/data/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureResources.h"

using namespace engine;

namespace {

/// A resources folder of its own holding the maintainer's images.
class TextureResourcesTest : public testing_support::WorldTest {
  protected:
    void SetUp() override {
        // The directory is process-wide state, so it is remembered here for TearDown to restore.
        previous = Resources::directory();
        std::filesystem::create_directories(dir.path() / "Art");
        Resources::SetDirectory(dir.path().string());
    }
    void TearDown() override {
        // A name left registered would hand this test's texture or placeholder to a later test
        // that loads the same name, so kNames has to cover every name loaded here.
        for (const char* name : kNames) Resources::Remove(name);
        Resources::SetDirectory(previous);
    }

    /// A 2 × 2 image, top row red and green, bottom row blue and half-clear white.
    std::vector<unsigned char> Png() const {
        // Four bytes per pixel in RGBA order, the top row first. The last argument of the writer,
        // 8, is the row stride: 2 pixels of 4 bytes.
        const unsigned char topFirst[] = {255, 0, 0,   255, 0,   255, 0,   255,
                                          0,   0, 255, 255, 255, 255, 255, 128};
        std::vector<unsigned char> bytes;
        stbi_write_png_to_func(
            [](void* out, void* data, int size) {
                // The callback appends, so the result holds the whole image however many pieces
                // the writer delivers.
                auto* v = static_cast<std::vector<unsigned char>*>(out);
                v->insert(v->end(), static_cast<unsigned char*>(data),
                          static_cast<unsigned char*>(data) + size);
            },
            &bytes, 2, 2, 4, topFirst, 8);
        return bytes;
    }
    void Write(const std::string& file, const std::vector<unsigned char>& bytes) const {
        // Binary mode keeps newline translation from altering image bytes. The temporary stream
        // closes at the end of this statement, so the file is complete before a test loads it.
        std::ofstream(dir.File(file), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    static constexpr const char* kNames[] = {"Art/Brick", "Art/Missing", "Art/Noise",
                                             "Art/Cut",   "Art/Empty",   "Art/Flat"};
    testing_support::ScopedTempDir dir{"busgame-textures"};
    std::string previous;
};

TEST_F(TextureResourcesTest, APngAmongTheResourcesLoadsOnceWithItsPixelsBottomRowFirst) {
    Write("Art/Brick.png", Png());
    const auto texture = LoadTexture("Art/Brick");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name, "Brick");
    EXPECT_EQ(texture->width(), 2);
    EXPECT_EQ(texture->height(), 2);
    // Row 0 of the texture is the second row of the source array, so (0, 0) reads the bytes 0, 0,
    // 255, 255.
    EXPECT_EQ(texture->GetPixel(0, 0), Color(0, 0, 1, 1));  // bottom left: blue
    EXPECT_EQ(texture->GetPixel(1, 1), Color(0, 1, 0, 1));  // top right: green
    EXPECT_NEAR(texture->GetPixel(1, 0).a, 128 / 255.0f, 1e-6f);
    EXPECT_GT(texture->contentVersion(), 0u);
    // Comparing pointers proves that the second load shares the first texture instead of decoding
    // the file again.
    EXPECT_EQ(LoadTexture("Art/Brick"), texture);
    EXPECT_EQ(LoadTextureFileIfPresent("Art/Brick"), texture);

    // A material that names the image samples it.
    Material material;
    material.FromJson(nlohmann::json::parse(R"({"textures": {"_MainTex": "Art/Brick"}})"));
    EXPECT_EQ(material.mainTexture(), texture);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(TextureResourcesTest, AMissingOrBrokenImageIsOneLineNamingItAndThePlaceholder) {
    const std::vector<unsigned char> png = Png();
    Write("Art/Noise.png", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'm', 'a', 'g', 'e'});
    // The first half still begins with a valid PNG signature, so this case fails later in decoding
    // than the plain text of Art/Noise does.
    Write("Art/Cut.png", std::vector<unsigned char>(png.begin(), png.begin() + png.size() / 2));
    Write("Art/Empty.png", {});
    const struct {
        const char* name;
        const char* line;
    } cases[] = {
        {"Art/Missing", "Texture Art/Missing.png was not found; a placeholder is shown"},
        {"Art/Noise",
         "Texture Art/Noise.png is not a PNG image that can be read; a placeholder is shown"},
        {"Art/Cut",
         "Texture Art/Cut.png is not a PNG image that can be read; a placeholder is shown"},
        {"Art/Empty",
         "Texture Art/Empty.png is not a PNG image that can be read; a placeholder is shown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the sink for each case makes the error count below belong to that case alone.
        log.sink().Clear();
        const auto texture = LoadTexture(c.name);
        EXPECT_EQ(texture, PlaceholderTexture());
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.line));
        // The second load must return the same placeholder without logging again; the count of 1
        // covers both calls.
        EXPECT_EQ(LoadTexture(c.name), texture);
        EXPECT_EQ(log.Errors(), 1);
    }
    const auto placeholder = PlaceholderTexture();
    EXPECT_EQ(placeholder->name, "Placeholder");
    EXPECT_NEAR(placeholder->GetPixel(7, 7).g, 0.5f, 0.01f);
}

TEST_F(TextureResourcesTest, WithoutAFileAPaintedPictureServesAndAJsonTextureStillLoads) {
    // Unlike LoadTexture, this call reports an absent image with null and logs nothing, which the
    // zero error count at the end confirms.
    EXPECT_EQ(LoadTextureFileIfPresent("Art/Missing"), nullptr);
    std::ofstream(dir.File("Art/Flat.json"))
        << R"({"type":"Texture2D","width":4,"height":2,"color":[0,1,0,1]})";
    const auto flat = LoadTexture("Art/Flat");
    ASSERT_TRUE(flat);
    // The placeholder is non-null too, so the check above would not tell a real texture from a
    // failed load.
    EXPECT_NE(flat, PlaceholderTexture());
    EXPECT_EQ(flat->width(), 4);
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
