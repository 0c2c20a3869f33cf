/*
 * Derives a rectangle from the parent's rectangle, two anchors, a pivot and a size delta, while
 * the position is stored only as the transform's local position. The anchored position is computed
 * from it as the offset from a reference point between the anchors. A change of layout can move
 * that point for this object and for its descendants. Layout setters therefore go through
 * ChangeLayout, which notes the anchored positions, makes the change and writes them back.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}
}  // namespace

RectTransform* RectTransform::Ensure(GameObject* gameObject) {
    if (!IsAlive(gameObject)) return nullptr;
    if (auto* rt = dynamic_cast<RectTransform*>(gameObject->transform())) return rt;
    return gameObject->AddComponent<RectTransform>();
}

Rect RectTransform::parentRect() const {
    if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
    return {};
}

Rect RectTransform::rect() const {
    const Rect parentArea = parentRect();
    const Vector2 size = Vector2::Scale(anchorMax_ - anchorMin_, parentArea.size()) + sizeDelta_;
    return {-Vector2::Scale(pivot_, size), size};
}

Vector2 RectTransform::AnchorReference() const {
    const Rect parentArea = parentRect();
    const Vector2 anchor = Lerp(anchorMin_, anchorMax_, pivot_);
    return parentArea.min() + Vector2::Scale(anchor, parentArea.size());
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = localPosition();
    return Vector2{local.x, local.y} - AnchorReference();
}

void RectTransform::WriteAnchoredPosition(Vector2 anchoredPosition) {
    const Vector2 target = AnchorReference() + anchoredPosition;
    const Vector3 local = localPosition();
    if (local.x == target.x && local.y == target.y) return;
    SetLocalPosition({target.x, target.y, local.z});
}

void RectTransform::SetAnchoredPosition(Vector2 anchoredPosition) {
    WriteAnchoredPosition(anchoredPosition);
}

// Descends only through RectTransform children: below a plain transform parentRect is the default
// Rect, so nothing there depends on this layout.
void RectTransform::HoldChildren() {
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            rt->held_ = rt->anchoredPosition();
            rt->HoldChildren();
        }
    }
}

void RectTransform::RestoreChildren() {
    for (Transform* child : children()) {
        if (auto* rt = dynamic_cast<RectTransform*>(child)) {
            rt->WriteAnchoredPosition(rt->held_);
            rt->RestoreChildren();
        }
    }
}

template <class Change>
void RectTransform::ChangeLayout(Change&& change) {
    // Must be read before the change, which may move the reference point. If a parent grows from
    // 100 to 200 with its pivot at 0, a child anchored at its right edge has to move its local x
    // by 100 to keep the same anchored position.
    const Vector2 own = anchoredPosition();
    HoldChildren();
    change();
    WriteAnchoredPosition(own);
    RestoreChildren();
}

void RectTransform::SetAnchorMin(Vector2 anchorMin) {
    ChangeLayout([&] { anchorMin_ = anchorMin; });
}

void RectTransform::SetAnchorMax(Vector2 anchorMax) {
    ChangeLayout([&] { anchorMax_ = anchorMax; });
}

void RectTransform::SetPivot(Vector2 pivot) {
    ChangeLayout([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    ChangeLayout([&] { sizeDelta_ = sizeDelta; });
}

// With an anchored position of 5, a size delta of 20 and a pivot of 0.5, offsetMin is -5 and
// offsetMax is 15.
Vector2 RectTransform::offsetMin() const {
    return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

// Moves the lower corner while the upper one stays. Going from -5 to 5 in the example above, the
// size delta drops from 20 to 10 and the position rises from 5 to 10, so offsetMax is still 15.
void RectTransform::SetOffsetMin(Vector2 offsetMin) {
    const Vector2 change = offsetMin - this->offsetMin();
    const Vector2 position = anchoredPosition() + Vector2::Scale(change, Vector2::one() - pivot_);
    SetSizeDelta(sizeDelta_ - change);
    SetAnchoredPosition(position);
}

void RectTransform::SetOffsetMax(Vector2 offsetMax) {
    const Vector2 change = offsetMax - this->offsetMax();
    const Vector2 position = anchoredPosition() + Vector2::Scale(change, pivot_);
    SetSizeDelta(sizeDelta_ + change);
    SetAnchoredPosition(position);
}

// Solves the formula of rect() for the size delta, so the size comes out as asked whatever the
// anchors span.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect parentArea = parentRect();
    Vector2 delta = sizeDelta_;
    if (axis == Axis::Horizontal)
        delta.x = size - parentArea.width * (anchorMax_.x - anchorMin_.x);
    else
        delta.y = size - parentArea.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(delta);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    const Rect r = rect();
    corners[0] = TransformPoint({r.xMin(), r.yMin(), 0.0f});
    corners[1] = TransformPoint({r.xMin(), r.yMax(), 0.0f});
    corners[2] = TransformPoint({r.xMax(), r.yMax(), 0.0f});
    corners[3] = TransformPoint({r.xMax(), r.yMin(), 0.0f});
}

// The result is the upright box around the four corners, so for a rotated rect it is larger than
// the rect itself.
Rect RectTransform::worldRect() const {
    Vector3 corners[4];
    GetWorldCorners(corners);
    Vector2 lo{corners[0].x, corners[0].y};
    Vector2 hi = lo;
    for (const Vector3& c : corners) {
        lo = Vector2::Min(lo, {c.x, c.y});
        hi = Vector2::Max(hi, {c.x, c.y});
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

// Tests in local space, so a rotated rect is not widened to its worldRect. Points on the edges
// count as inside.
bool RectTransform::ContainsWorldPoint(Vector2 point) const {
    const Vector3 local = InverseTransformPoint({point.x, point.y, position().z});
    const Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace engine
