#pragma once
#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

/// An axis-aligned 2D rectangle from its corner (x, y) with width and height; y grows up
/// unless the owner says otherwise.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    /// Moving one edge keeps the opposite one in place.
    constexpr void SetXMin(float v) {
        width += x - v;
        x = v;
    }
    constexpr void SetYMin(float v) {
        height += y - v;
        y = v;
    }
    constexpr void SetXMax(float v) { width = v - x; }
    constexpr void SetYMax(float v) { height = v - y; }
    constexpr void SetPosition(Vector2 p) {
        x = p.x;
        y = p.y;
    }
    constexpr void SetSize(Vector2 s) {
        width = s.x;
        height = s.y;
    }
    /// Keeps the size.
    constexpr void SetCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }

    /// Min edges inclusive, max edges exclusive, so tiled rects claim each point once. With
    /// allowInverse a negative width or height counts as its mirror.
    constexpr bool Contains(Vector2 p, bool allowInverse = false) const {
        Rect r = allowInverse ? Normalized() : *this;
        return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
    }
    /// True when the interiors share area; touching edges do not overlap.
    constexpr bool Overlaps(const Rect& other, bool allowInverse = false) const {
        Rect a = allowInverse ? Normalized() : *this;
        Rect b = allowInverse ? other.Normalized() : other;
        return b.xMax() > a.xMin() && b.xMin() < a.xMax() && b.yMax() > a.yMin() &&
               b.yMin() < a.yMax();
    }
    /// The same area with non-negative width and height.
    constexpr Rect Normalized() const {
        return MinMaxRect(Mathf::Min(xMin(), xMax()), Mathf::Min(yMin(), yMax()),
                          Mathf::Max(xMin(), xMax()), Mathf::Max(yMin(), yMax()));
    }

    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
    friend constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }
};

}  // namespace engine
