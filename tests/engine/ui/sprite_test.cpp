/*
 * Checks how a Sprite reads its fields from JSON, is found again by resource name and gets its
 * texture from a PNG file. The resource entries and directory are shared beyond a single test, so
 * what a test adds or redirects has to be undone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "ScopedTempDir.h"
#include "TestWorld.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace {

class SpriteTest : public testing_support::WorldTest {
  protected:
    // Runs after each test, including those that never added the entry.
    ~SpriteTest() override { engine::Resources::Remove("UI/Knob"); }
};

TEST_F(SpriteTest, ReadsItsFieldsAndKeepsDefaultsForBadOnes) {
    engine::Sprite sprite;
    // The JSON carries no name; the one set here appears in the logged message.
    sprite.name = "Knob";
    sprite.FromJson(nlohmann::json::parse(
        R"({"type": "Sprite", "texture": "UiAtlas", "rect": [0, 64, 32, 32],
            "pivot": [0.5, "middle"], "border": [4, 4, 4, 4]})"));
    EXPECT_EQ(sprite.textureName, "UiAtlas");
    EXPECT_EQ(sprite.rect, engine::Rect(0, 64, 32, 32));
    EXPECT_EQ(sprite.pivot, engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite.border, engine::Vector4(4, 4, 4, 4));
    // The word in place of the second number is reported, and the pivot still reads (0.5, 0.5).
    EXPECT_TRUE(log.Contains("Sprite Knob: \"pivot\" needs 2 numbers"));
}

TEST_F(SpriteTest, CodeMadeSpritesAreFoundByName) {
    engine::Resources::Add("UI/Knob", engine::Sprite::Create("Knob", "UiAtlas", {0, 0, 16, 16}));
    auto sprite = engine::Resources::Load<engine::Sprite>("UI/Knob");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->textureName, "UiAtlas");
}

TEST_F(SpriteTest, ATextureNotPaintedInCodeComesFromAPngAmongTheResources) {
    // The smallest PNG: one opaque red pixel.
    const unsigned char png[] = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x90, 0x77, 0x53, 0xDE, 0x00, 0x00, 0x00, 0x0C, 0x49, 0x44, 0x41, 0x54, 0x08,
        0xD7, 0x63, 0xF8, 0xCF, 0xC0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0x18, 0xDD, 0x8D,
        0xB0, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    testing_support::ScopedTempDir dir{"busgame-sprite"};
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before it is loaded.
    std::ofstream(dir.File("Badge.png"), std::ios::binary)
        .write(reinterpret_cast<const char*>(png), sizeof(png));
    const std::string previous = engine::Resources::directory();
    engine::Resources::SetDirectory(dir.path().string());
    auto badge = engine::Sprite::Create("Badge", "Badge", {0, 0, 1, 1});
    auto missing = engine::Sprite::Create("Lost", "NoSuchPicture", {0, 0, 1, 1});
    // Both textures are fetched while the directory points at the temporary folder, where "Badge"
    // matches Badge.png.
    const auto texture = badge->texture();
    const auto none = missing->texture();
    engine::Resources::Remove("Badge");
    // Restored before the checks because a failing ASSERT_NE returns at once and would leave the
    // directory redirected for later tests.
    engine::Resources::SetDirectory(previous);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(0, 0), engine::Color::red());
    EXPECT_EQ(none, nullptr);  // drawn as a plain shape, as before
    EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
