#include "engine/host/UiBatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"
#include "engine/host/FontAtlas.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

constexpr float kMinimumAxis = 1e-6f;  ///< px; a rect thinner than this shows nothing

/// Where a ray from `from` inside the unit square leaves it.
Vector2 SquareExit(Vector2 from, Vector2 direction) {
    float t = Mathf::Infinity;
    if (direction.x > kMinimumAxis) t = std::min(t, (1.0f - from.x) / direction.x);
    if (direction.x < -kMinimumAxis) t = std::min(t, -from.x / direction.x);
    if (direction.y > kMinimumAxis) t = std::min(t, (1.0f - from.y) / direction.y);
    if (direction.y < -kMinimumAxis) t = std::min(t, -from.y / direction.y);
    if (t == Mathf::Infinity) t = 0.0f;
    return {from.x + direction.x * t, from.y + direction.y * t};
}

Vector2 Direction(float degrees) {
    const float radians = degrees * Mathf::Deg2Rad;
    return {std::cos(radians), std::sin(radians)};
}

/// `degrees` past `start` going the way `sign` turns, in [0, 360).
float TurnedFrom(float start, float degrees, float sign) {
    float turned = std::fmod((degrees - start) * sign, 360.0f);
    if (turned < 0.0f) turned += 360.0f;
    return turned;
}

}  // namespace

void UiBatcher::Clear() {
    vertices_.clear();
    batches_.clear();
}

void UiBatcher::UseClip(bool clipped, const Rect& clip) {
    if (!batches_.empty()) {
        const UiBatch& last = batches_.back();
        const bool same =
            last.clipped == clipped &&
            (!clipped || (last.clip.x == clip.x && last.clip.y == clip.y &&
                          last.clip.width == clip.width && last.clip.height == clip.height));
        if (same) return;
        if (last.count == 0) batches_.pop_back();
    }
    UiBatch batch;
    batch.first = static_cast<int>(vertices_.size());
    batch.clipped = clipped;
    if (clipped) batch.clip = clip;
    batches_.push_back(batch);
}

Vector2 UiBatcher::Map(const Frame& frame, Vector2 unit) const {
    const Vector3 p = frame.origin + frame.right * unit.x + frame.up * unit.y;
    if (!frame.camera) return {p.x, p.y};
    const Vector3 s = frame.camera->WorldToScreenPoint(p);
    return {s.x, s.y};
}

void UiBatcher::Triangle(const Frame& frame, const Corner& a, const Corner& b, const Corner& c,
                         Color32 color) {
    for (const Corner* corner : {&a, &b, &c}) {
        const Vector2 at = Map(frame, corner->at);
        vertices_.push_back(
            {at.x, at.y, corner->uv.x, corner->uv.y, color.r, color.g, color.b, color.a});
    }
    batches_.back().count += 3;
}

void UiBatcher::Quad(const Frame& frame, Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax,
                     Color32 color) {
    // uvMin belongs to the lower-left corner, uvMax to the upper-right one.
    const Corner ll{min, uvMin}, lr{{max.x, min.y}, {uvMax.x, uvMin.y}}, ur{max, uvMax},
        ul{{min.x, max.y}, {uvMin.x, uvMax.y}};
    Triangle(frame, ll, lr, ur, color);
    Triangle(frame, ll, ur, ul, color);
}

void UiBatcher::AddDrawList(std::span<const UiDrawItem> items, const Camera* worldCamera) {
    const Canvas* lastCanvas = nullptr;
    bool worldSpace = false;
    for (const UiDrawItem& item : items) {
        Graphic* graphic = item.graphic.get();
        const Canvas* canvas = item.canvas.get();
        if (!graphic || !canvas || !item.visible) continue;
        if (canvas != lastCanvas) {
            lastCanvas = canvas;
            worldSpace = canvas->rootCanvas()->renderMode() == RenderMode::WorldSpace;
        }
        if (worldSpace && !worldCamera) continue;

        Color shown = graphic->color() * graphic->tint();
        shown.a *= item.alpha;
        if (!(shown.a > 0.0f)) continue;
        RectTransform* rt = graphic->rectTransform();
        if (!rt) continue;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        Frame frame{corners[0], corners[3] - corners[0], corners[1] - corners[0],
                    worldSpace ? worldCamera : nullptr};
        if (worldSpace) {
            // A corner behind the camera would fold the shape over the screen.
            bool inFront = true;
            for (const Vector3& c : corners)
                inFront =
                    inFront && worldCamera->WorldToScreenPoint(c).z > worldCamera->nearClipPlane;
            if (!inFront) continue;
        }
        const Rect local = rt->rect();
        if (local.width < kMinimumAxis || local.height < kMinimumAxis) continue;

        // World-space canvases are not clipped: their mask rects are not screen rects.
        UseClip(item.clipped && !worldSpace, item.clip);
        const Color32 color(shown);
        if (const auto* text = dynamic_cast<const TextBase*>(graphic)) {
            AddGlyphs(frame, text->text(), text->fontSize(), text->alignment(), local.size(),
                      color);
        } else if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            AddImage(frame, *image, color);
        } else {
            const Vector2 white = font_ ? font_->whiteUv() : Vector2{};
            Quad(frame, {0, 0}, {1, 1}, white, white, color);
        }
    }
}

void UiBatcher::AddImage(const Frame& frame, const Image& image, Color32 color) {
    const Vector2 white = font_ ? font_->whiteUv() : Vector2{};
    const float fill = image.fillAmount();
    if (image.type != Image::Type::Filled || fill >= 1.0f) {
        Quad(frame, {0, 0}, {1, 1}, white, white, color);
        return;
    }
    if (fill <= 0.0f) return;
    const int origin = image.fillOrigin;
    const float turn = image.fillClockwise ? -1.0f : 1.0f;  // clockwise turns the angle down
    switch (image.fillMethod) {
        case Image::FillMethod::Horizontal:
            if (origin == 1)
                Quad(frame, {1.0f - fill, 0}, {1, 1}, white, white, color);
            else
                Quad(frame, {0, 0}, {fill, 1}, white, white, color);
            return;
        case Image::FillMethod::Vertical:
            if (origin == 1)
                Quad(frame, {0, 1.0f - fill}, {1, 1}, white, white, color);
            else
                Quad(frame, {0, 0}, {1, fill}, white, white, color);
            return;
        case Image::FillMethod::Radial90: {
            // Pivot corner and the direction of the diagonal into the rect, by origin.
            static constexpr Vector2 kCorner[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr float kDiagonal[] = {45.0f, -45.0f, -135.0f, 135.0f};
            const int o = origin & 3;
            AddRadial(frame, kCorner[o], kDiagonal[o] - 45.0f * turn, 90.0f * fill * turn, color);
            return;
        }
        case Image::FillMethod::Radial180: {
            static constexpr Vector2 kEdge[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr float kInward[] = {90.0f, 0.0f, -90.0f, 180.0f};
            const int o = origin & 3;
            AddRadial(frame, kEdge[o], kInward[o] - 90.0f * turn, 180.0f * fill * turn, color);
            return;
        }
        case Image::FillMethod::Radial360: {
            static constexpr float kStart[] = {-90.0f, 0.0f, 90.0f, 180.0f};
            AddRadial(frame, {0.5f, 0.5f}, kStart[origin & 3], 360.0f * fill * turn, color);
            return;
        }
    }
}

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
        if (d.sqrMagnitude() < kMinimumAxis) continue;
        const float turned = TurnedFrom(startDegrees, std::atan2(d.y, d.x) * Mathf::Rad2Deg, sign);
        if (turned > 0.0f && turned < sweep) breaks_.push_back(turned);
    }
    breaks_.push_back(sweep);
    std::sort(breaks_.begin(), breaks_.end());

    const Vector2 white = font_ ? font_->whiteUv() : Vector2{};
    const Corner pivot{center, white};
    Corner previous{SquareExit(center, Direction(startDegrees)), white};
    for (size_t i = 1; i < breaks_.size(); ++i) {
        const Corner next{SquareExit(center, Direction(startDegrees + sign * breaks_[i])), white};
        Triangle(frame, pivot, previous, next, color);
        previous = next;
    }
}

void UiBatcher::AddGlyphs(const Frame& frame, std::string_view text, float fontSize,
                          TextAnchor alignment, Vector2 size, Color32 color) {
    if (!font_) return;
    layout_.Layout(*font_, text, fontSize, alignment, size, glyphs_);
    for (const GlyphQuad& g : glyphs_) {
        const Vector2 min{g.position.xMin() / size.x, g.position.yMin() / size.y};
        const Vector2 max{g.position.xMax() / size.x, g.position.yMax() / size.y};
        // The atlas runs top-down: the glyph's lower edge is its v1.
        Quad(frame, min, max, {g.u0, g.v1}, {g.u1, g.v0}, color);
    }
}

void UiBatcher::AddRect(const Rect& screen, Color color) {
    if (screen.width < kMinimumAxis || screen.height < kMinimumAxis) return;
    UseClip(false, {});
    const Frame frame{{screen.x, screen.y, 0}, {screen.width, 0, 0}, {0, screen.height, 0}};
    const Vector2 white = font_ ? font_->whiteUv() : Vector2{};
    Quad(frame, {0, 0}, {1, 1}, white, white, Color32(color));
}

void UiBatcher::AddText(std::string_view text, const Rect& box, float fontSize,
                        TextAnchor alignment, Color color) {
    if (box.width < kMinimumAxis || box.height < kMinimumAxis) return;
    UseClip(false, {});
    const Frame frame{{box.x, box.y, 0}, {box.width, 0, 0}, {0, box.height, 0}};
    AddGlyphs(frame, text, fontSize, alignment, box.size(), Color32(color));
}

}  // namespace engine
