/*
 * Paints the digits, the lock and the tick into textures and registers them along with the sprites
 * cut from them. The pixels are white on clear, so the colour of the image that shows a sprite can
 * tint it. Each texture is painted, applied and added before the sprites that refer to it by name.
 * MenuSprite looks a sprite up and has the whole set painted if it isn't there.
 */
#include "menus/MenuSprites.h"

#include <array>

#include "engine/core/Color.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"

namespace scenes::menu {

namespace {

constexpr int kDigitWidth = 20;   ///< texels
constexpr int kDigitHeight = 32;  ///< texels
constexpr int kIcon = 32;         ///< texels

/// Seven-segment lit segments per digit: top, upper right, lower right, bottom, lower left,
/// upper left, middle.
constexpr std::array<unsigned char, 10> kSegments = {0x3F, 0x06, 0x5B, 0x4F, 0x66,
                                                     0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// Fills from x0 to x0 + w - 1, and likewise in y. It does no clipping, so callers keep within the
// texture.
void FillRect(engine::Texture2D& texture, int x0, int y0, int w, int h, engine::Color color) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) texture.SetPixel(x, y, color);
}

void PaintDigit(engine::Texture2D& atlas, int digit) {
    const int left = digit * kDigitWidth;
    const int t = 4;  // stroke, texels
    // Two texels stay free on each side of the cell, which keeps neighbouring digits 4 texels
    // apart in the atlas.
    const int w = kDigitWidth - 4, h = kDigitHeight - 4;
    // mid is 2 + 14 - 2 = 14, the lower edge of the middle stroke. The uprights are 14 tall and
    // start at 2 and 14, so they overlap the strokes above them by 2 texels.
    const int x = left + 2, y = 2, mid = y + h / 2 - t / 2;
    // Rows run from the bottom.
    const struct {
        int x, y, w, h;
    } segment[7] = {{x, y + h - t, w, t}, {x + w - t, mid, t, h / 2}, {x + w - t, y, t, h / 2},
                    {x, y, w, t},         {x, y, t, h / 2},           {x, mid, t, h / 2},
                    {x, mid, w, t}};
    // Bit s of the digit's mask lights segment s, so both tables must keep the same order of
    // segments.
    for (int s = 0; s < 7; ++s)
        if (kSegments[digit] & (1 << s))
            FillRect(atlas, segment[s].x, segment[s].y, segment[s].w, segment[s].h,
                     engine::Color::white());
}

std::shared_ptr<engine::Texture2D> Blank(int width, int height) {
    auto texture = std::make_shared<engine::Texture2D>(width, height);
    texture->Fill(engine::Color::clear());
    return texture;
}

void Add(const std::string& name, std::shared_ptr<engine::Object> asset) {
    // Has to come before the move, which leaves asset empty.
    asset->name = name;
    engine::Resources::Add(name, std::move(asset));
}

}  // namespace

void RegisterMenuSprites() {
    auto atlas = Blank(10 * kDigitWidth, kDigitHeight);
    for (int d = 0; d < 10; ++d) PaintDigit(*atlas, d);
    atlas->Apply();
    Add("MenuDigits", atlas);
    // Digit 3, for one, gets the 20 by 32 cell that starts at texel 60.
    for (int d = 0; d < 10; ++d)
        Add("Digit" + std::to_string(d),
            engine::Sprite::Create(
                "Digit" + std::to_string(d), "MenuDigits",
                {static_cast<float>(d * kDigitWidth), 0.0f, kDigitWidth, kDigitHeight}));

    auto lock = Blank(kIcon, kIcon);
    FillRect(*lock, 6, 2, 20, 16, engine::Color::white());  // body
    FillRect(*lock, 9, 18, 3, 9, engine::Color::white());   // shackle
    FillRect(*lock, 20, 18, 3, 9, engine::Color::white());
    FillRect(*lock, 9, 27, 14, 3, engine::Color::white());
    lock->Apply();
    Add("LockTexture", lock);
    Add("LockIcon", engine::Sprite::Create("LockIcon", "LockTexture", {0, 0, kIcon, kIcon}));

    auto tick = Blank(kIcon, kIcon);
    // The short stroke falls from (4, 14) to (11, 7), where the long one starts and rises to (26,
    // 22). Blocks of 4 by 4 set one texel apart overlap into solid strokes.
    for (int i = 0; i < 8; ++i) FillRect(*tick, 4 + i, 14 - i, 4, 4, engine::Color::white());
    for (int i = 0; i < 16; ++i) FillRect(*tick, 11 + i, 7 + i, 4, 4, engine::Color::white());
    tick->Apply();
    Add("TickTexture", tick);
    Add("TickIcon", engine::Sprite::Create("TickIcon", "TickTexture", {0, 0, kIcon, kIcon}));
}

std::shared_ptr<engine::Sprite> MenuSprite(const std::string& name) {
    // The cast gives null both for a missing name and for an asset of another type.
    auto sprite = std::dynamic_pointer_cast<engine::Sprite>(engine::Resources::Find(name));
    if (!sprite) {
        RegisterMenuSprites();
        sprite = std::dynamic_pointer_cast<engine::Sprite>(engine::Resources::Find(name));
    }
    // Still null if the painted set has no sprite of that name, so a new picture must be added in
    // RegisterMenuSprites first.
    return sprite;
}

}  // namespace scenes::menu
