/*
 * Represents colours in two forms, floats for arithmetic and bytes for compact storage, with
 * implicit conversion in both directions. Float arithmetic never clamps its components, so values
 * outside 0..1 survive until a colour is turned into bytes. Float-to-byte conversion and byte
 * blending both end in the same clamp-and-round helper. In both types Lerp limits t to 0..1 and
 * hands over to LerpUnclamped, which also extrapolates.
 */
#pragma once
#include <cstdint>

#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

namespace engine {

/// Linear RGBA with components nominally 0..1 (HDR values above 1 are kept).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Opaque by default, so a default-constructed colour is opaque black, not the transparent
    // black of clear().
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps x, y, z, w to r, g, b, a in that order. Being explicit, it keeps a vector from turning
    // into a colour unnoticed.
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    explicit constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// A warm yellow, (255, 235, 4) in bytes.
    static constexpr Color yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    /// Perceived brightness (Rec. 601 weights).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // Alpha is left out, and a result above 1 reveals an HDR colour: (2, 0.5, 0) gives 2.
    constexpr float maxColorComponent() const { return Mathf::Max(r, Mathf::Max(g, b)); }

    // Alpha takes part in the arithmetic like any other component: the sum of two opaque colours
    // has alpha 2, and halving an opaque colour halves its alpha too.
    friend constexpr Color operator+(Color x, Color y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(Color x, Color y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    friend constexpr Color operator*(Color x, Color y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    friend constexpr Color operator*(Color x, float d) {
        return {x.r * d, x.g * d, x.b * d, x.a * d};
    }
    friend constexpr Color operator*(float d, Color x) { return x * d; }
    friend constexpr Color operator/(Color x, float d) {
        return {x.r / d, x.g / d, x.b / d, x.a / d};
    }
    constexpr Color& operator+=(Color y) { return *this = *this + y; }
    constexpr Color& operator-=(Color y) { return *this = *this - y; }
    constexpr Color& operator*=(Color y) { return *this = *this * y; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    /// Approximate, like the vectors.
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }

    static constexpr Color Lerp(Color x, Color y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    static constexpr Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }

    /// Hue, saturation and value all in 0..1.
    static void RGBToHSV(Color rgb, float& h, float& s, float& v);
    /// Hue wraps; saturation and value are clamped to 0..1. Alpha is 1.
    static Color HSVToRGB(float h, float s, float v);
};

/// 8-bit RGBA, as stored in textures and vertex colours.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// Components are clamped to 0..1 and rounded to the nearest byte.
    Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    // The float divisor avoids integer division: 51 becomes 0.2, where 51 / 255 in integers would
    // be 0.
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Exact byte comparison, unlike the approximate one for float colours.
    friend constexpr bool operator==(Color32 x, Color32 y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

    static Color32 Lerp(Color32 x, Color32 y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    // The byte differences are computed as int, so a falling component goes negative instead of
    // wrapping: from 200 to 100 at t = 0.25 gives 200 - 25 = 175. At t = 3 the same pair reaches
    // -100, which ToByteRange holds at 0.
    static Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        return {ToByteRange(x.r + (y.r - x.r) * t), ToByteRange(x.g + (y.g - x.g) * t),
                ToByteRange(x.b + (y.b - x.b) * t), ToByteRange(x.a + (y.a - x.a) * t)};
    }

  private:
    // Clamping before scaling makes an HDR component of 3.0 saturate at 255.
    static std::uint8_t ToByte(float unit) { return ToByteRange(Mathf::Clamp01(unit) * 255.0f); }
    // Takes a value already on the 0..255 scale. The clamp must come before the cast, because
    // narrowing an integer such as 256 to eight bits would wrap to 0.
    static std::uint8_t ToByteRange(float value) {
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp(value, 0.0f, 255.0f)));
    }
};

}  // namespace engine
