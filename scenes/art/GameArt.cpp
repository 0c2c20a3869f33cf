#include "art/GameArt.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"

namespace scenes::art {

namespace {

using engine::Color;
using engine::Texture2D;

/// Repeatable grain in 0..1: a hash of the texel, so every run paints the same picture.
float Grain(int x, int y, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xFFFFu) / 65535.0f;
}

Color Shade(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, 1.0f};
}

/// u across the road (0..1 over its width), v along it: one dash and one gap per repeat.
std::shared_ptr<Texture2D> PaintRoad() {
    constexpr int kW = 128, kH = 64;
    auto t = std::make_shared<Texture2D>(kW, kH);
    const Color tarmac{0.24f, 0.24f, 0.26f, 1.0f};
    const Color paint{0.92f, 0.92f, 0.88f, 1.0f};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kW;
            const bool edge = (u > 0.04f && u < 0.065f) || (u > 0.935f && u < 0.96f);
            const bool dash = u > 0.49f && u < 0.51f && y < kH / 2;
            const float grain = 0.85f + 0.3f * Grain(x, y, 1);
            t->SetPixel(x, y,
                        edge || dash ? Shade(paint, 0.95f + 0.05f * grain) : Shade(tarmac, grain));
        }
    return t;
}

std::shared_ptr<Texture2D> PaintKerb() {
    constexpr int kSize = 32;
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool joint = y % 16 == 0;  // two slabs per repeat
            const float grain = 0.9f + 0.15f * Grain(x, y, 2);
            t->SetPixel(x, y, Shade({0.62f, 0.62f, 0.6f, 1.0f}, joint ? 0.7f : grain));
        }
    return t;
}

std::shared_ptr<Texture2D> PaintGrass() {
    constexpr int kSize = 64;
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Fine blades over broader patches of lighter and darker turf.
            const float patch = Grain(x / 8, y / 8, 3);
            const float blade = Grain(x, y, 4);
            const float by = 0.75f + 0.25f * patch + 0.2f * blade;
            t->SetPixel(x, y, Shade({0.3f, 0.5f, 0.24f, 1.0f}, by));
        }
    return t;
}

/// u runs along the bus, v up its side from sill to roof.
std::shared_ptr<Texture2D> PaintLivery() {
    constexpr int kW = 128, kH = 64;
    auto t = std::make_shared<Texture2D>(kW, kH);
    const Color skirt{0.15f, 0.15f, 0.17f, 1.0f};
    const Color band{0.95f, 0.62f, 0.1f, 1.0f};
    const Color glass{0.18f, 0.26f, 0.34f, 1.0f};
    const Color roof{0.95f, 0.95f, 0.93f, 1.0f};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float v = (static_cast<float>(y) + 0.5f) / kH;
            // Eight windows along the side, pillars between them.
            const bool pillar = (x % (kW / 8)) < 2;
            Color c = roof;
            if (v < 0.12f)
                c = skirt;
            else if (v < 0.45f)
                c = band;
            else if (v < 0.85f)
                c = pillar ? roof : glass;
            t->SetPixel(x, y, c);
        }
    return t;
}

}  // namespace

std::shared_ptr<Texture2D> SurfaceTexture(Surface surface) {
    static std::array<std::shared_ptr<Texture2D>, 4> painted;
    auto& slot = painted[static_cast<size_t>(surface)];
    if (slot) return slot;
    switch (surface) {
        case Surface::RoadLanes:
            slot = PaintRoad();
            slot->name = "RoadLanes";
            break;
        case Surface::Kerb:
            slot = PaintKerb();
            slot->name = "Kerb";
            break;
        case Surface::Grass:
            slot = PaintGrass();
            slot->name = "Grass";
            break;
        case Surface::BusLivery:
            slot = PaintLivery();
            slot->name = "BusLivery";
            slot->wrapMode = engine::TextureWrapMode::Clamp;
            break;
    }
    slot->filterMode = engine::FilterMode::Trilinear;
    slot->Apply();
    return slot;
}

void Dress(engine::GameObject* block, Surface surface, engine::Vector2 repeats) {
    auto* renderer = block ? block->GetComponent<engine::MeshRenderer>() : nullptr;
    // The renderer's own copy: a primitive's material is shared by every primitive.
    const std::shared_ptr<engine::Material> material = renderer ? renderer->material() : nullptr;
    if (!material) {
        engine::Debug::LogError("Dress: " + std::string(block ? block->name : "no object") +
                                " has no material to dress");
        return;
    }
    material->SetMainTexture(SurfaceTexture(surface));
    material->SetMainTextureScale(repeats);
    material->SetColor(Color::white());
}

}  // namespace scenes::art
