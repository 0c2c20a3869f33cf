/*
 * Turns UI graphics into one run of triangles, cut into batches that share clip, texture and depth
 * testing. AddDrawList picks a shape for each item, the shape functions describe it in a unit
 * square with (0, 0) at the lower left, and Triangle sends each corner through Map to reach
 * pixels. UseBatch must come before any geometry, because Triangle counts into the last batch.
 * AddDrawList also sets uvMin_, uvMax_, textureSize_ and worldToClip_, which the helpers read.
 * Output piles up across calls until Clear.
 */
#include "engine/host/UiBatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/host/FontAtlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

// The same limit also serves for ray directions, spans of the unit square and squared distances,
// which are not in pixels.
constexpr float kMinimumAxis = 1e-6f;  ///< px; a rect thinner than this shows nothing
/// Beyond this many tiles a tiled image is stretched instead: a tiny sprite over a large rect
/// would flood the frame with quads.
constexpr int kMaxTiles = 4096;

/// Where a ray from `from` inside the unit square leaves it.
Vector2 SquareExit(Vector2 from, Vector2 direction) {
    // t is the distance to the nearest edge the ray heads for. From (0.5, 0.5) towards (1, 0) it
    // is 0.5, which gives (1, 0.5). Nearly zero components are left out to avoid dividing by them,
    // and a direction with none left returns the start point.
    float t = Mathf::Infinity;
    if (direction.x > kMinimumAxis) t = std::min(t, (1.0f - from.x) / direction.x);
    if (direction.x < -kMinimumAxis) t = std::min(t, -from.x / direction.x);
    if (direction.y > kMinimumAxis) t = std::min(t, (1.0f - from.y) / direction.y);
    if (direction.y < -kMinimumAxis) t = std::min(t, -from.y / direction.y);
    if (t == Mathf::Infinity) t = 0.0f;
    return {from.x + direction.x * t, from.y + direction.y * t};
}

// Angles run counterclockwise from the right: 0 is right, 90 is up.
Vector2 Direction(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

/// `degrees` past `start` going the way `sign` turns, in [0, 360).
float TurnedFrom(float start, float degrees, float sign) {
    // fmod keeps the sign of its first argument, hence the shift below. From 90 to 45 is 315
    // degrees counterclockwise but 45 clockwise.
    float turned = std::fmod((degrees - start) * sign, 360.0f);
    if (turned < 0.0f) turned += 360.0f;
    return turned;
}

}  // namespace

// Both lists must be emptied together, since batches refer to vertices by index.
void UiBatcher::Clear() {
    vertices_.clear();
    batches_.clear();
}

// Continues the last batch if its state matches and opens a new one otherwise. Earlier batches are
// not searched, because joining them would change the drawing order: textures A, B, A need three
// batches.
void UiBatcher::UseBatch(bool clipped, const Rect& clip, const std::shared_ptr<Texture2D>& texture,
                         bool depthTested) {
    if (!batches_.empty()) {
        const UiBatch& last = batches_.back();
        const bool same =
            last.clipped == clipped && last.texture == texture && last.depthTested == depthTested &&
            (!clipped || (last.clip.x == clip.x && last.clip.y == clip.y &&
                          last.clip.width == clip.width && last.clip.height == clip.height));
        if (same) return;
        // Drops a batch that received nothing, such as text without glyphs. The reference named
        // last is dead after this. An empty batch can still remain at the very end of the list.
        if (last.count == 0) batches_.pop_back();
    }
    UiBatch batch;
    batch.first = static_cast<int>(vertices_.size());
    batch.clipped = clipped;
    if (clipped) batch.clip = clip;
    batch.texture = texture;
    batch.depthTested = depthTested;
    batches_.push_back(std::move(batch));
}

// With uvMin_ at u 0.25 and uvMax_ at 0.5, the unit position 0.5 gives 0.375. When both hold the
// white spot, any position gives white, so untextured shapes can use the same code.
Vector2 UiBatcher::UvAt(Vector2 unit) const {
    return {uvMin_.x + (uvMax_.x - uvMin_.x) * unit.x, uvMin_.y + (uvMax_.y - uvMin_.y) * unit.y};
}

// Takes texture coordinates from the position, so a partial quad shows a cut-off picture, not a
// squeezed one.
void UiBatcher::PictureQuad(const Frame& frame, Vector2 min, Vector2 max, Color32 color) {
    Quad(frame, min, max, UvAt(min), UvAt(max), color);
}

// Without a camera the frame is already in pixels and depth is 0. With one, x and y come from the
// camera, and depth is converted from clip space's -1 to 1 into 0 to 1: z / w of 0.5 gives 0.75.
// worldToClip_ must belong to the same camera.
Vector3 UiBatcher::Map(const Frame& frame, Vector2 unit) const {
    const Vector3 p = frame.origin + frame.right * unit.x + frame.up * unit.y;
    if (!frame.camera) return {p.x, p.y, 0.0f};
    const Vector3 s = frame.camera->WorldToScreenPoint(p);
    const Vector4 clip = worldToClip_ * Vector4(p.x, p.y, p.z, 1.0f);
    const float depth = clip.w != 0.0f ? (clip.z / clip.w + 1.0f) * 0.5f : 0.0f;
    return {s.x, s.y, std::clamp(depth, 0.0f, 1.0f)};
}

void UiBatcher::Triangle(const Frame& frame, const Corner& a, const Corner& b, const Corner& c,
                         Color32 color) {
    for (const Corner* corner : {&a, &b, &c}) {
        const Vector3 at = Map(frame, corner->at);
        vertices_.push_back(
            {at.x, at.y, corner->uv.x, corner->uv.y, color.r, color.g, color.b, color.a, at.z});
    }
    batches_.back().count += 3;
}

void UiBatcher::Quad(const Frame& frame, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                     Color32 color) {
    // uvMin belongs to the lower-left corner, uvMax to the upper-right one.
    const Corner ll{min, uvMin}, lr{{max.x, min.y}, {uvMax.x, uvMin.y}}, ur{max, uvMax},
        ul{{min.x, max.y}, {uvMin.x, uvMax.y}};
    // Both triangles share the diagonal and wind counterclockwise in the frame's axes.
    Triangle(frame, ll, lr, ur, color);
    Triangle(frame, ll, ur, ul, color);
}

// Items are drawn in the order given, later ones on top. A null camera is allowed and leaves out
// world-space canvases.
void UiBatcher::AddDrawList(std::span<const UiDrawItem> items, const Camera* worldCamera) {
    const Canvas* lastCanvas = nullptr;
    bool worldSpace = false;
    if (worldCamera)
        worldToClip_ = worldCamera->projectionMatrix() * worldCamera->worldToCameraMatrix();
    for (const UiDrawItem& item : items) {
        Graphic* graphic = item.graphic.get();
        const Canvas* canvas = item.canvas.get();
        if (!graphic || !canvas || !item.visible) continue;
        // The render mode is looked up again when the canvas changes, which saves work if items of
        // one canvas are adjacent and stays correct if they aren't.
        if (canvas != lastCanvas) {
            lastCanvas = canvas;
            worldSpace = canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace;
        }
        if (worldSpace && !worldCamera) continue;

        Color shown = graphic->color() * graphic->tint();
        shown.a *= item.alpha;
        // Skips invisible graphics, and a NaN alpha as well.
        if (!(shown.a > 0.0f)) continue;
        RectTransform* rt = graphic->rectTransform();
        if (!rt) continue;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // Three corners suffice: 0 is the origin, 3 lies along the width and 1 along the height.
        // Rotation and scale are carried by these edges, so the shapes need not know of them.
        Frame frame{corners[0], corners[3] - corners[0], corners[1] - corners[0],
                    worldSpace ? worldCamera : nullptr};
        // One corner at or before the near plane drops the whole graphic; it is not cut at the
        // plane.
        if (worldSpace) {
            // A corner behind the camera would fold the shape over the screen.
            bool inFront = true;
            for (const Vector3& c : corners)
                inFront =
                    inFront && worldCamera->WorldToScreenPoint(c).z > worldCamera->nearClipPlane;
            if (!inFront) continue;
        }
        const Rect local = rt->rect();
        // Later steps divide by this size, so empty rects must stop here.
        if (local.width < kMinimumAxis || local.height < kMinimumAxis) continue;

        // World-space canvases are not clipped: their mask rects are not screen rects.
        const bool clipped = item.clipped && !worldSpace;
        const Color32 color(shown);
        const Vector2 white = font_ ? font_->whiteUv() : Vector2{};
        // Clears the previous item's picture coordinates. Batches with a null texture use font
        // atlas coordinates for both glyphs and plain colour, so the two can share a batch.
        uvMin_ = uvMax_ = white;
        if (const auto* text = dynamic_cast<const TextBase*>(graphic)) {
            UseBatch(clipped, item.clip, nullptr, worldSpace);
            AddGlyphs(frame, text->text(), text->fontSize(), text->alignment(), local.size(),
                      color);
        } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            const Sprite* sprite = image->activeSprite();
            std::shared_ptr<Texture2D> texture = sprite ? sprite->texture() : nullptr;
            if (texture) {
                const float w = static_cast<float>(texture->width());
                const float h = static_cast<float>(texture->height());
                textureSize_ = {w, h};
                // The sprite's rect is in texels: an xMin of 32 in a texture 128 wide gives 0.25.
                uvMin_ = {sprite->rect.xMin() / w, sprite->rect.yMin() / h};
                uvMax_ = {sprite->rect.xMax() / w, sprite->rect.yMax() / h};
            }
            UseBatch(clipped, item.clip, texture, worldSpace);
            // Without a texture the sprite is withheld, as slicing and tiling would divide by a
            // textureSize_ that wasn't set for this item.
            AddImage(frame, *image, texture ? sprite : nullptr, local.size(), color);
        } else {
            UseBatch(clipped, item.clip, nullptr, worldSpace);
            Quad(frame, {0, 0}, {1, 1}, white, white, color);
        }
    }
}

// Sliced and tiled images need a sprite and otherwise become a plain quad. Filled images work
// without one, in plain colour.
void UiBatcher::AddImage(const Frame& frame, const Image& image, const Sprite* sprite, Vector2 size,
                         Color32 color) {
    if (sprite && image.type == Image::Type::Sliced) {
        AddSliced(frame, *sprite, size, color);
        return;
    }
    if (sprite && image.type == Image::Type::Tiled) {
        AddTiled(frame, *sprite, size, color);
        return;
    }
    const float fill = image.fillAmount();
    if (image.type != Image::Type::Filled || fill >= 1.0f) {
        PictureQuad(frame, {0, 0}, {1, 1}, color);
        return;
    }
    if (fill <= 0.0f) return;
    const int origin = image.fillOrigin;
    const float turn = image.fillClockwise ? -1.0f : 1.0f;  // clockwise turns the angle down
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            if (origin == 1)
                PictureQuad(frame, {1.0f - fill, 0}, {1, 1}, color);
            else
                PictureQuad(frame, {0, 0}, {fill, 1}, color);
            return;
        case Image::FillMethod::Vertical:
            if (origin == 1)
                PictureQuad(frame, {0, 1.0f - fill}, {1, 1}, color);
            else
                PictureQuad(frame, {0, 0}, {1, fill}, color);
            return;
        case Image::FillMethod::Radial90: {
            // Pivot corner and the direction of the diagonal into the rect, by origin.
            static constexpr Vector2 kCorner[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kDiagonal[] = {45.0f, -45.0f, -135.0f, 135.0f};
            // Keeps the table index within 0 to 3: an origin of 5 counts as 1.
            const int o = origin & 3;
            // Starts 45 degrees to one side of the diagonal, so a full fill covers the corner's
            // right angle. At origin 0, counterclockwise goes from 0 up to 90 and clockwise from
            // 90 down to 0.
            AddRadial(frame, kCorner[o], kDiagonal[o] - 45.0f * turn, 90.0f * fill * turn, color);
            return;
        }
        case Image::FillMethod::Radial180: {
            static constexpr Vector2 kEdge[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kInward[] = {90.0f, 0.0f, -90.0f, 180.0f};
            const int o = origin & 3;
            // Starts along the edge that holds the pivot. At origin 0, a clockwise fill of 0.5
            // runs from 180 to 90 degrees and covers the left half.
            AddRadial(frame, kEdge[o], kInward[o] - 90.0f * turn, 180.0f * fill * turn, color);
            return;
        }
        case Image::FillMethod::Radial360: {
            // Start directions by origin: bottom, right, top, left.
            static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};
            AddRadial(frame, {0.5f, 0.5f}, kStart[origin & 3], 360.0f * fill * turn, color);
            return;
        }
    }
}

// Draws up to nine quads: the corners keep their size, the sides stretch along one axis and the
// middle along both.
void UiBatcher::AddSliced(const Frame& frame, const Sprite& sprite, Vector2 size, Color32 color) {
    // Borders keep one texel per pixel; a rect too small for both shrinks them alike.
    float left = sprite.border.x, bottom = sprite.border.y, right = sprite.border.z,
          top = sprite.border.w;
    const float across = left + right, down = bottom + top;
    if (across > size.x && across > 0.0f) {
        left *= size.x / across;
        right *= size.x / across;
    }
    if (down > size.y && down > 0.0f) {
        bottom *= size.y / down;
        top *= size.y / down;
    }
    const Rect& r = sprite.rect;
    // Cut lines as fractions of the rect: borders of 10 on a width of 100 give 0, 0.1, 0.9 and 1.
    // Borders of 20 and 40 on a width of 30 shrink to 10 and 20, which leaves no middle.
    const float xs[4] = {0.0f, left / size.x, 1.0f - right / size.x, 1.0f};
    const float ys[4] = {0.0f, bottom / size.y, 1.0f - top / size.y, 1.0f};
    // Uses the sprite's full borders, not the shrunk ones, so a small rect squeezes its corners
    // without cropping them.
    const float us[4] = {r.xMin() / textureSize_.x, (r.xMin() + sprite.border.x) / textureSize_.x,
                         (r.xMax() - sprite.border.z) / textureSize_.x, r.xMax() / textureSize_.x};
    const float vs[4] = {r.yMin() / textureSize_.y, (r.yMin() + sprite.border.y) / textureSize_.y,
                         (r.yMax() - sprite.border.w) / textureSize_.y, r.yMax() / textureSize_.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Passes over cells without extent, as from a zero border or a vanished middle.
            if (xs[i + 1] - xs[i] < kMinimumAxis || ys[j + 1] - ys[j] < kMinimumAxis) continue;
            Quad(frame, {xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]},
                 {us[i + 1], vs[j + 1]}, color);
        }
}

// Repeats the sprite from the lower left, cutting tiles at the right and top edges. A width of 100
// with 40 px tiles gives pieces of 40, 40 and 20.
void UiBatcher::AddTiled(const Frame& frame, const Sprite& sprite, Vector2 size, Color32 color) {
    const float tileW = sprite.rect.width, tileH = sprite.rect.height;  // px, one per texel
    // The size tests come first so that the divisions never see a zero, and the loops below get
    // steps of at least 1. A 2 px tile over 200 by 200 would take 10000 quads, so it is stretched.
    if (tileW < 1.0f || tileH < 1.0f ||
        std::ceil(size.x / tileW) * std::ceil(size.y / tileH) > kMaxTiles) {
        PictureQuad(frame, {0, 0}, {1, 1}, color);
        return;
    }
    for (float y = 0.0f; y < size.y; y += tileH)
        for (float x = 0.0f; x < size.x; x += tileW) {
            // The last tile of a row or column shows only the part that fits.
            const float w = std::min(tileW, size.x - x), h = std::min(tileH, size.y - y);
            Quad(frame, {x / size.x, y / size.y}, {(x + w) / size.x, (y + h) / size.y}, uvMin_,
                 {uvMin_.x + w / textureSize_.x, uvMin_.y + h / textureSize_.y}, color);
        }
}

// Fans triangles from center, which must lie in the unit square. A negative sweep goes clockwise.
// Angles are measured in the square, not in pixels, so 45 degrees follows the diagonal of a wide
// rect too. From the middle, starting at 90 with a sweep of -180, the breaks are 0, 45, 135 and
// 180, which makes three triangles.
void UiBatcher::AddRadial(const Frame& frame, Vector2 center, float startDegrees,
                          float sweepDegrees, Color32 color) {
    const float sign = sweepDegrees < 0.0f ? -1.0f : 1.0f;
    const float sweep = std::fabs(sweepDegrees);
    // The outline between the start and the end ray follows the square's edges; its corners
    // inside the sweep are where it bends, so a fan over them covers the share exactly.
    breaks_.clear();
    breaks_.push_back(0.0f);
    static constexpr Vector2 kCorners[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (const Vector2& corner : kCorners) {
        const Vector2 d = corner - center;
        // A corner that is itself the pivot has no direction to measure.
        if (d.sqrMagnitude() < kMinimumAxis) continue;
        const float turned = TurnedFrom(startDegrees, std::atan2(d.y, d.x) * Mathf::Rad2Deg, sign);
        // Strict on both ends, since 0 and sweep are in the list already and a repeat would add an
        // empty triangle.
        if (turned > 0.0f && turned < sweep) breaks_.push_back(turned);
    }
    breaks_.push_back(sweep);
    // The corners are tested in a fixed order, not in the order the ray meets them, and unsorted
    // breaks would make the fan fold over itself.
    std::sort(breaks_.begin(), breaks_.end());

    const Corner pivot{center, UvAt(center)};
    const Vector2 start = SquareExit(center, Direction(startDegrees));
    Corner previous{start, UvAt(start)};
    for (size_t i = 1; i < breaks_.size(); ++i) {
        const Vector2 at = SquareExit(center, Direction(startDegrees + sign * breaks_[i]));
        const Corner next{at, UvAt(at)};
        Triangle(frame, pivot, previous, next, color);
        previous = next;
    }
}

// Lays the text out in the graphic's local units and divides by size to reach the unit square, so
// size must not be zero. Without a font nothing is added.
void UiBatcher::AddGlyphs(const Frame& frame, std::string_view text, float fontSize,
                          TextAnchor alignment, Vector2 size, Color32 color) {
    if (!font_) return;
    layout_.Layout(*font_, text, fontSize, alignment, size, glyphs_);
    // Tag alpha and graphic alpha multiply, with 127 added to round to nearest: 255 with 128 gives
    // 128.
    for (const GlyphQuad& g : glyphs_) {
        const Vector2 min{g.position.xMin() / size.x, g.position.yMin() / size.y};
        const Vector2 max{g.position.xMax() / size.x, g.position.yMax() / size.y};
        // A colour tag gives the glyph its colour; the graphic's alpha still fades it.
        const Color32 shown =
            g.tinted ? Color32(g.color.r, g.color.g, g.color.b,
                               static_cast<std::uint8_t>((g.color.a * color.a + 127) / 255))
                     : color;
        // The atlas runs top-down: the glyph's lower edge is its v1.
        Quad(frame, min, max, {g.u0, g.v1}, {g.u1, g.v0}, shown);
    }
}

// Takes pixels directly: the frame has no camera, and its edges are the rect's width and height.
// The result is unclipped and lands on top of what was added before, if batches are drawn in
// order.
void UiBatcher::AddRect(const Rect& screen, Color color) {
    if (screen.width < kMinimumAxis || screen.height < kMinimumAxis) return;
    UseBatch(false, {}, nullptr);
    const Frame frame{{screen.x, screen.y, 0}, {screen.width, 0, 0}, {0, screen.height, 0}};
    const Vector2 white = font_ ? font_->whiteUv() : Vector2{};
    Quad(frame, {0, 0}, {1, 1}, white, white, Color32(color));
}

// The box sets wrapping and alignment but doesn't clip, so long text can run past it. A box
// without area, even one with a negative width, adds nothing.
void UiBatcher::AddText(std::string_view text, const Rect& box, float fontSize,
                        TextAnchor alignment, Color color) {
    if (box.width < kMinimumAxis || box.height < kMinimumAxis) return;
    UseBatch(false, {}, nullptr);
    const Frame frame{{box.x, box.y, 0}, {box.width, 0, 0}, {0, box.height, 0}};
    AddGlyphs(frame, text, fontSize, alignment, box.size(), Color32(color));
}

}  // namespace engine
