/*
 * Checks the pixels and reuse of the two skin sprites, then which widgets of the menu and HUD kits
 * wear them. The first test reads the textures directly. The second builds real widgets under one
 * canvas and compares sprite pointers, which works because a repeated SkinSprite call returns the
 * same object.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "art/UiSkins.h"
#include "engine/core/GameObject.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "menus/MenuKit.h"
#include "ui/UiBuild.h"

namespace {

using scenes::art::Skin;

class UiSkinsTest : public testing_support::WorldTest {};

TEST_F(UiSkinsTest, SkinsAreRoundedWhiteSlicesAndTheButtonIsLitFromAbove) {
    for (Skin skin : {Skin::Panel, Skin::Button}) {
        const auto sprite = scenes::art::SkinSprite(skin);
        ASSERT_TRUE(sprite);
        EXPECT_EQ(scenes::art::SkinSprite(skin), sprite);
        const auto texture = sprite->texture();
        ASSERT_TRUE(texture);
        const int n = texture->width();
        EXPECT_GT(sprite->border.x, 0.0f);
        // The borders on opposite sides share the width; if their sum exceeded it, the corner
        // slices would overlap.
        EXPECT_LE(sprite->border.x + sprite->border.z, static_cast<float>(n));
        EXPECT_EQ(texture->GetPixel(0, 0).a, 0.0f);  // a rounded corner
        EXPECT_EQ(texture->GetPixel(n - 1, n - 1).a, 0.0f);
        EXPECT_EQ(texture->GetPixel(n / 2, n / 2).a, 1.0f);   // a solid middle
        EXPECT_GT(texture->GetPixel(n / 2, n / 2).r, 0.85f);  // pale, for the tint to colour
    }
    const auto button = scenes::art::SkinSprite(Skin::Button)->texture();
    const int n = button->width();
    // Row n - 2 lies near the top edge and row 1 near the bottom. With 0.7 at the bottom, the top
    // must exceed 0.9.
    EXPECT_GT(button->GetPixel(n / 2, n - 2).r, button->GetPixel(n / 2, 1).r + 0.2f);

    // Cleared resources get the texture back on the next build.
    engine::Resources::Remove("PanelSkin");
    // Here n is the button's width, so this also holds both skins to one size.
    EXPECT_EQ(scenes::art::SkinSprite(Skin::Panel)->texture()->width(), n);
    EXPECT_EQ(log.Errors(), 0);
}

TEST_F(UiSkinsTest, TheKitsDressPanelsAndButtonsButNotBackdropsOrBars) {
    using scenes::art::SkinSprite;
    engine::Canvas* canvas = scenes::menu::RootCanvas("Menu", 0);
    engine::Transform* root = canvas->transform();
    // The widgets are built while this table is initialised. Size matters as well as kind: Panel
    // is skinned at 400 × 300 but plain at 200 × 8, and MakeImage is skinned at 160 × 48 but plain
    // at 160 × 10.
    const struct {
        const char* what;
        engine::Image* image;
        std::shared_ptr<engine::Sprite> skin;  ///< null: stays plain
    } cases[] = {
        {"menu panel", scenes::menu::Panel("Card", root, {}, {400, 300}, {1, 1, 1, 1}),
         SkinSprite(Skin::Panel)},
        {"menu button",
         scenes::menu::Button("Play", root, {}, {240, 64}, "Play", {1, 0.5f, 0, 1}, canvas, [] {})
             ->GetComponent<engine::Image>(),
         SkinSprite(Skin::Button)},
        {"menu backdrop", scenes::menu::Backdrop(root), nullptr},
        {"thin menu bar", scenes::menu::Panel("Bar", root, {}, {200, 8}, {1, 1, 1, 1}), nullptr},
        {"hud panel", scenes::ui::MakeImage("Gauge", root, {{0, 0}, {}, {160, 48}}, {1, 1, 1, 1}),
         SkinSprite(Skin::Panel)},
        {"hud button",
         scenes::ui::MakeButton("Horn", root, {{0, 0}, {}, {96, 96}}, {1, 1, 1, 1}, "Horn")
             ->GetComponent<engine::Image>(),
         SkinSprite(Skin::Button)},
        {"hud strip", scenes::ui::MakeImage("Fill", root, {{0, 0}, {}, {160, 10}}, {1, 1, 1, 1}),
         nullptr},
    };
    for (const auto& c : cases) {
        ASSERT_NE(c.image, nullptr) << c.what;
        EXPECT_EQ(c.image->sprite, c.skin) << c.what;
        EXPECT_EQ(c.image->type, c.skin ? engine::Image::Type::Sliced : engine::Image::Type::Simple)
            << c.what;
    }
}

}  // namespace
