#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TestWorld.h"
#include "engine/data/Resources.h"
#include "engine/ui/Sprite.h"

namespace {

class SpriteTest : public testing_support::WorldTest {
  protected:
    ~SpriteTest() override { engine::Resources::Remove("UI/Knob"); }
};

TEST_F(SpriteTest, ReadsItsFieldsAndKeepsDefaultsForBadOnes) {
    engine::Sprite sprite;
    sprite.name = "Knob";
    sprite.FromJson(nlohmann::json::parse(
        R"({"type": "Sprite", "texture": "UiAtlas", "rect": [0, 64, 32, 32],
            "pivot": [0.5, "middle"], "border": [4, 4, 4, 4]})"));
    EXPECT_EQ(sprite.textureName, "UiAtlas");
    EXPECT_EQ(sprite.rect, engine::Rect(0, 64, 32, 32));
    EXPECT_EQ(sprite.pivot, engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite.border, engine::Vector4(4, 4, 4, 4));
    EXPECT_TRUE(log.Contains("Sprite Knob: \"pivot\" needs 2 numbers"));
}

TEST_F(SpriteTest, CodeMadeSpritesAreFoundByName) {
    engine::Resources::Add("UI/Knob", engine::Sprite::Create("Knob", "UiAtlas", {0, 0, 16, 16}));
    auto sprite = engine::Resources::Load<engine::Sprite>("UI/Knob");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->textureName, "UiAtlas");
}

}  // namespace
