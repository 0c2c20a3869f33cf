#include "art/GameArt.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <string>

#include "art/BusLivery.h"
#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureResources.h"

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

/// u along the wall, v up one storey: staggered bricks in mortar, a window in each of two bays.
std::shared_ptr<Texture2D> PaintBrick() {
    constexpr int kW = 64, kH = 32;
    constexpr int kBrickW = 8, kBrickH = 4;  ///< texels, mortar included
    auto t = std::make_shared<Texture2D>(kW, kH);
    const Color mortar{0.72f, 0.7f, 0.66f, 1.0f};
    const Color brick{0.62f, 0.3f, 0.22f, 1.0f};
    const Color frame{0.9f, 0.88f, 0.82f, 1.0f};
    const Color glass{0.16f, 0.22f, 0.3f, 1.0f};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const int bay = x % (kW / 2);
            // The window: a pale frame round dark glass, its upper pane catching the sky.
            const bool inFrame = bay >= 8 && bay < 24 && y >= 8 && y < 28;
            const bool inGlass = bay >= 10 && bay < 22 && y >= 10 && y < 26;
            Color c;
            if (inGlass) {
                c = Shade(glass, y >= 18 ? 1.35f : 1.0f);
            } else if (inFrame) {
                c = frame;
            } else {
                const int row = y / kBrickH;
                const int shifted = x + (row % 2) * (kBrickW / 2);
                const bool joint = y % kBrickH == 0 || shifted % kBrickW == 0;
                const float tone = 0.8f + 0.35f * Grain(shifted / kBrickW, row, 5);
                c = joint ? mortar : Shade(brick, tone);
            }
            t->SetPixel(x, y, c);
        }
    return t;
}

/// u along the wall, v up one storey: two tall glass panels between mullions, a spandrel band
/// at the floor, the sky's reflection brighter towards the top of each panel.
std::shared_ptr<Texture2D> PaintGlass() {
    constexpr int kW = 32, kH = 32;
    auto t = std::make_shared<Texture2D>(kW, kH);
    const Color mullion{0.55f, 0.58f, 0.6f, 1.0f};
    const Color spandrel{0.3f, 0.34f, 0.38f, 1.0f};
    const Color glass{0.32f, 0.46f, 0.6f, 1.0f};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Color c;
            if (x % (kW / 2) < 2)
                c = mullion;
            else if (y < 6)
                c = y < 2 ? mullion : spandrel;
            else
                c = Shade(glass, 0.8f + 0.45f * static_cast<float>(y - 6) / (kH - 6));
            t->SetPixel(x, y, c);
        }
    return t;
}

}  // namespace

std::shared_ptr<Texture2D> SurfaceTexture(Surface surface) {
    struct Painter {
        const char* name;
        std::shared_ptr<Texture2D> (*paint)();
    };
    static constexpr Painter kPainters[] = {
        {"RoadLanes", PaintRoad},      {"Kerb", PaintKerb},         {"Grass", PaintGrass},
        {"BusLivery", PaintBusLivery}, {"BrickFacade", PaintBrick}, {"GlassFacade", PaintGlass},
    };
    static std::array<std::shared_ptr<Texture2D>, std::size(kPainters)> painted;
    auto& slot = painted[static_cast<size_t>(surface)];
    if (slot) return slot;
    const Painter& painter = kPainters[static_cast<size_t>(surface)];
    // A maintainer's picture in the resources folder ("Art/Grass.png") takes the painted one's
    // place.
    slot = engine::LoadTextureFileIfPresent(std::string("Art/") + painter.name);
    if (!slot) {
        slot = painter.paint();
        slot->name = painter.name;
    }
    if (surface == Surface::BusLivery) slot->wrapMode = engine::TextureWrapMode::Clamp;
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
