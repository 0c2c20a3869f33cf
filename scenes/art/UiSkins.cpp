#include "art/UiSkins.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/core/Color.h"
#include "engine/data/Resources.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace scenes::art {

namespace {

constexpr int kSize = 32;                    ///< texels per side of a skin
constexpr float kBorder = 12.0f;             ///< texels of each side kept unscaled
constexpr float kRadius = 9.0f;              ///< texels of a corner's rounding
constexpr float kSmallest = 2.0f * kBorder;  ///< px a rect needs on both sides to wear a skin

/// How far inside the rounded square of kSize the texel centre (x, y) lies, in texels
/// (negative outside): a signed distance to its outline.
float Inside(int x, int y) {
    const float half = kSize * 0.5f;
    const float px = std::fabs(static_cast<float>(x) + 0.5f - half);
    const float py = std::fabs(static_cast<float>(y) + 0.5f - half);
    const float cx = std::max(px - (half - kRadius), 0.0f);
    const float cy = std::max(py - (half - kRadius), 0.0f);
    const float corner = kRadius - std::sqrt(cx * cx + cy * cy);
    return std::min({corner, half - px, half - py});
}

/// Grey of the texel (x, y) lying `depth` texels inside the outline.
float PanelShade(float depth, int, int) {
    return depth < 2.0f ? 0.78f : 1.0f;
}
float ButtonShade(float depth, int x, int y) {
    if (depth >= 3.0f) return 0.9f;
    // The bevel, lit from above: the edge nearest the texel says how it faces the light.
    const int top = kSize - 1 - y, bottom = y, side = std::min(x, kSize - 1 - x);
    if (top <= bottom && top <= side) return 1.0f;
    if (bottom < top && bottom <= side) return 0.62f;
    return 0.8f;
}

std::shared_ptr<engine::Texture2D> Paint(float (*shade)(float, int, int)) {
    auto texture = std::make_shared<engine::Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float depth = Inside(x, y);
            const float alpha = std::clamp(depth + 0.5f, 0.0f, 1.0f);  // smooth outline
            const float grey = shade(depth, x, y);
            texture->SetPixel(x, y, {grey, grey, grey, alpha});
        }
    texture->wrapMode = engine::TextureWrapMode::Clamp;
    texture->Apply();
    return texture;
}

}  // namespace

std::shared_ptr<engine::Sprite> SkinSprite(Skin skin) {
    struct Painted {
        std::shared_ptr<engine::Texture2D> texture;
        std::shared_ptr<engine::Sprite> sprite;
    };
    static std::array<Painted, 2> painted;
    Painted& slot = painted[static_cast<size_t>(skin)];
    const bool panel = skin == Skin::Panel;
    const std::string name = panel ? "PanelSkin" : "ButtonSkin";
    if (!slot.sprite) {
        slot.texture = Paint(panel ? PanelShade : ButtonShade);
        slot.texture->name = name;
        slot.sprite = engine::Sprite::Create(name, name, {0, 0, kSize, kSize}, {0.5f, 0.5f},
                                             {kBorder, kBorder, kBorder, kBorder});
    }
    // The sprite finds its texture by name; put it back if the resources were cleared.
    if (engine::Resources::Find(name) != slot.texture) engine::Resources::Add(name, slot.texture);
    return slot.sprite;
}

void Wear(engine::Image& image, Skin skin, engine::Vector2 size) {
    if (size.x < kSmallest || size.y < kSmallest) return;
    image.sprite = SkinSprite(skin);
    image.type = engine::Image::Type::Sliced;
}

}  // namespace scenes::art
