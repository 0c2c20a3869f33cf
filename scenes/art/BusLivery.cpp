#include "art/BusLivery.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/core/Color.h"
#include "engine/render/Texture2D.h"

namespace scenes::art {

namespace {

using engine::Color;

constexpr int kAtlas = 512;  ///< texels on each side of the texture
constexpr int kGutter = 8;   ///< texels round each area repeating its edge, so mip-maps keep apart

constexpr float kWidth = 2.55f;           ///< m, the body box
constexpr float kHeight = 2.8f;           ///< m, from the sill to the roof
constexpr float kLength = 12.0f;          ///< m
constexpr float kAxleUp = 0.1f;           ///< m from the sill up to the wheel centres
constexpr float kArch = 0.62f;            ///< m, radius of a wheel arch
constexpr float kAxles[] = {2.7f, 8.6f};  ///< m from the front

/// Greys the tint turns into the bus's colour, and the parts that stay what they are.
const Color kPaint{1.0f, 1.0f, 1.0f, 1.0f};
const Color kStripe{0.55f, 0.55f, 0.55f, 1.0f};
const Color kRubber{0.07f, 0.07f, 0.08f, 1.0f};
const Color kSkirt{0.16f, 0.16f, 0.17f, 1.0f};
const Color kFrame{0.05f, 0.05f, 0.06f, 1.0f};
const Color kLens{0.9f, 0.9f, 0.88f, 1.0f};
const Color kRedLens{0.95f, 0.12f, 0.08f, 1.0f};
const Color kAmberDot{1.0f, 0.65f, 0.1f, 1.0f};
const Color kPlate{0.96f, 0.96f, 0.92f, 1.0f};
const Color kRoofUnit{0.82f, 0.83f, 0.84f, 1.0f};

Color Shade(Color c, float by) {
    return {c.r * by, c.g * by, c.b * by, 1.0f};
}

bool Inside(float x, float y, float x0, float x1, float y0, float y1) {
    return x >= x0 && x < x1 && y >= y0 && y < y1;
}

/// Tinted glass, darker low down and catching the sky near its top; `up` 0..1 over the pane.
Color Glass(float up) {
    return Shade({0.16f, 0.2f, 0.26f, 1.0f}, 0.6f + 0.9f * up * up);
}

/// A door of two glazed leaves from the sill nearly to the roof, `d` m along it.
Color Door(float d, float h, float width) {
    const bool seam = std::abs(d - width * 0.5f) < 0.03f;
    const bool pane = Inside(h, d, 0.45f, 2.4f, 0.08f, width - 0.08f) && !seam;
    return pane ? Glass((h - 0.45f) / 1.95f) : kFrame;
}

/// One side, `d` m back from the front and `h` m up from the sill. The door side carries the
/// front and middle doors; the other the driver's window.
Color Side(float d, float h, bool doorSide) {
    for (float axle : kAxles) {
        const float dx = d - axle, dy = h - kAxleUp;
        if (dx * dx + dy * dy < kArch * kArch) return kRubber;
    }
    if (doorSide && Inside(d, h, 0.2f, 1.4f, 0.0f, 2.55f)) return Door(d - 0.2f, h, 1.2f);
    if (doorSide && Inside(d, h, 5.8f, 7.0f, 0.0f, 2.55f)) return Door(d - 5.8f, h, 1.2f);
    if (h < 0.25f) return kSkirt;
    if (Inside(h, 0.0f, 0.85f, 1.05f, 0.0f, 1.0f)) return kStripe;
    if (Inside(h, 0.0f, 1.1f, 1.14f, 0.0f, 1.0f)) return Shade(kStripe, 0.6f);
    // The glazing band: black-framed panes about 1.3 m wide, the driver's a little lower.
    const float bottom = !doorSide && d < 1.5f ? 1.2f : 1.3f;
    if (Inside(h, d, bottom, 2.55f, 0.1f, kLength - 0.1f)) {
        const float pane = std::fmod(d - 0.1f, 1.3f);
        const bool glazed = h > bottom + 0.06f && h < 2.49f && pane > 0.05f && pane < 1.25f;
        return glazed ? Glass((h - bottom) / (2.55f - bottom)) : kFrame;
    }
    return kPaint;
}

/// The front seen from ahead, `x` m from its left edge as the driver sits, `h` m up.
Color Front(float x, float h) {
    const float half = kWidth * 0.5f;
    const float across = std::abs(x - half);  // m from the centre line
    if (Inside(h, across, 2.5f, 2.72f, 0.0f, half - 0.2f)) {
        // The destination sign: amber dots in two words on black.
        const bool dot = std::fmod(x * 30.0f, 1.0f) < 0.5f && std::fmod(h * 30.0f, 1.0f) < 0.5f;
        const bool word = across > 0.08f && across < 0.9f && h > 2.55f && h < 2.67f;
        return dot && word ? kAmberDot : kFrame;
    }
    if (Inside(h, across, 0.95f, 2.45f, 0.0f, half - 0.06f)) {
        const bool glazed = h > 1.0f && h < 2.4f && across < half - 0.11f;
        return glazed ? Glass((h - 1.0f) / 1.4f) : kFrame;
    }
    if (Inside(h, across, 0.3f, 0.62f, half - 0.85f, half - 0.06f)) {
        // A headlamp housing: two round-cornered lenses in a dark surround.
        const bool lens = h > 0.36f && h < 0.56f && across > half - 0.8f && across < half - 0.12f &&
                          std::abs(across - (half - 0.46f)) > 0.03f;
        return lens ? kLens : kFrame;
    }
    if (Inside(h, across, 0.3f, 0.6f, 0.0f, 0.3f))
        return std::fmod(h, 0.06f) < 0.03f ? kFrame : kSkirt;  // the radiator grille
    if (h < 0.25f) return kSkirt;
    if (Inside(h, 0.0f, 0.85f, 0.93f, 0.0f, 1.0f)) return kStripe;
    return kPaint;
}

/// The back seen from behind, `x` m from its left edge, `h` m up.
Color Back(float x, float h) {
    const float half = kWidth * 0.5f;
    const float across = std::abs(x - half);
    if (Inside(h, across, 1.75f, 2.5f, 0.0f, half - 0.35f)) {
        const bool glazed = h > 1.8f && h < 2.45f && across < half - 0.4f;
        return glazed ? Glass((h - 1.8f) / 0.65f) : kFrame;
    }
    if (Inside(h, across, 0.25f, 1.25f, half - 0.42f, half - 0.05f)) {
        // A tail-lamp cluster: red lenses above, the reversing lamp's clear one below.
        const bool red = h > 0.55f && h < 1.2f && across > half - 0.37f && across < half - 0.1f;
        const bool clear = h > 0.3f && h < 0.5f && across > half - 0.37f && across < half - 0.1f;
        return red ? kRedLens : clear ? kLens : kFrame;
    }
    if (Inside(h, across, 0.3f, 0.55f, 0.0f, 0.3f)) {
        // The number plate: dark characters on a pale plate with a dark rim.
        const bool rim = h < 0.32f || h > 0.53f || across > 0.28f;
        const bool character = h > 0.36f && h < 0.49f && std::fmod(x * 10.0f, 1.0f) < 0.6f;
        return rim || character ? kFrame : kPlate;
    }
    if (Inside(h, across, 0.65f, 1.45f, 0.0f, 0.7f))
        return std::fmod(h, 0.08f) < 0.035f ? kFrame : Shade(kPaint, 0.8f);  // engine louvres
    if (h < 0.25f) return kSkirt;
    if (Inside(h, 0.0f, 1.55f, 1.7f, 0.0f, 1.0f)) return kStripe;
    return kPaint;
}

/// The roof from above, `x` m across from the left, `d` m back from the front.
Color Roof(float x, float d) {
    const float across = std::abs(x - kWidth * 0.5f);
    if (across > kWidth * 0.5f - 0.05f) return Shade(kPaint, 0.75f);  // the gutter rail
    if (Inside(across, d, 0.0f, 0.8f, 3.4f, 5.6f)) {
        // The air-conditioning unit: two fan grilles in a pale housing.
        const float fan = std::min(std::abs(d - 4.0f), std::abs(d - 5.0f));
        const bool grille = fan < 0.35f && across < 0.35f && std::fmod(d * 20.0f, 1.0f) < 0.5f;
        const bool edge = across > 0.74f || d < 3.46f || d > 5.54f;
        return edge ? Shade(kRoofUnit, 0.6f) : grille ? kFrame : kRoofUnit;
    }
    if (Inside(across, d, 0.0f, 0.45f, 8.0f, 8.8f)) {
        const bool edge = across > 0.4f || d < 8.05f || d > 8.75f;  // an escape hatch
        return edge ? Shade(kRoofUnit, 0.5f) : Shade(kRoofUnit, 0.9f);
    }
    return Shade(kPaint, 0.92f);
}

/// An area of the atlas in texels, with the face's painter over its own metres. `s` and `t`
/// run over 0..1 along the face's u and v.
struct Area {
    int x0, y0, x1, y1;
    Color (*paint)(float s, float t);
};

// In the box's face order: +x (the door side), -x, +y, -y, +z (the front), -z (the back).
const Area kAreas[] = {
    {8, 8, 504, 120, [](float s, float t) { return Side(s * kLength, t * kHeight, true); }},
    {8, 136, 504, 248,
     [](float s, float t) { return Side((1.0f - s) * kLength, t * kHeight, false); }},
    {8, 264, 120, 504, [](float s, float t) { return Roof(s * kWidth, t * kLength); }},
    {424, 264, 504, 344, [](float, float) { return kRubber; }},
    {136, 264, 264, 392, [](float s, float t) { return Front(s * kWidth, t * kHeight); }},
    {280, 264, 408, 392, [](float s, float t) { return Back(s * kWidth, t * kHeight); }},
};

}  // namespace

const BoxFaceUvs& BusLiveryFaces() {
    static const BoxFaceUvs faces = [] {
        BoxFaceUvs uvs;
        constexpr float texel = 1.0f / kAtlas;
        for (size_t k = 0; k < std::size(kAreas); ++k) {
            const Area& a = kAreas[k];
            uvs[k] = {{a.x0 * texel, a.y0 * texel}, {a.x1 * texel, a.y1 * texel}};
        }
        return uvs;
    }();
    return faces;
}

std::shared_ptr<engine::Texture2D> PaintBusLivery() {
    auto texture = std::make_shared<engine::Texture2D>(kAtlas, kAtlas);
    for (int y = 0; y < kAtlas; ++y)
        for (int x = 0; x < kAtlas; ++x) texture->SetPixel(x, y, kPaint);
    for (const Area& a : kAreas) {
        const float w = static_cast<float>(a.x1 - a.x0), h = static_cast<float>(a.y1 - a.y0);
        for (int y = a.y0 - kGutter; y < a.y1 + kGutter; ++y)
            for (int x = a.x0 - kGutter; x < a.x1 + kGutter; ++x) {
                // The gutter repeats the area's edge texels.
                const float s = std::clamp((static_cast<float>(x - a.x0) + 0.5f) / w, 0.0f, 1.0f);
                const float t = std::clamp((static_cast<float>(y - a.y0) + 0.5f) / h, 0.0f, 1.0f);
                texture->SetPixel(x, y, a.paint(s, t));
            }
    }
    return texture;
}

}  // namespace scenes::art
