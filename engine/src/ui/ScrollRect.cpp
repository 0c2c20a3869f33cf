/*
 * Scrolls a content rect inside a view by moving the content's anchored position. Measure gives
 * the content's bounds in the view's local space, and drags, scrollbars and the position setters
 * work out an offset in that space and hand it to MoveContent. Changed then records the new
 * layout, updates the scrollbars and raises the event. LateUpdate compares the layout with that
 * record to notice moves and resizes made elsewhere.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "ui/RaiseEvent.h"

namespace engine {

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectTransform::Ensure(gameObject());
}

// The content's corners pass through world space, so its own scale and rotation are counted in the
// bounds. Without content or a view it returns false and leaves the output untouched.
bool ScrollRect::Measure(Extents& out) const {
    RectTransform* c = content.get();
    RectTransform* view = View();
    if (!c || !view) return false;
    const Rect area = view->rect();
    out.viewMin = area.min();
    out.viewSize = area.size();
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo, hi;
    for (int i = 0; i < 4; ++i) {
        const Vector3 p = view->InverseTransformPoint(corners[i]);
        lo = i == 0 ? Vector2{p.x, p.y} : Vector2::Min(lo, {p.x, p.y});
        hi = i == 0 ? Vector2{p.x, p.y} : Vector2::Max(hi, {p.x, p.y});
    }
    out.contentMin = lo;
    out.contentSize = hi - lo;
    return true;
}

// Zero means the content's lower edge sits on the view's lower edge, one that the upper edges
// meet. With a view from 0 to 100 and content 300 long, 200 is hidden, and a content minimum of
// -50 gives 0.25. An axis with nothing hidden reports 0.
Vector2 ScrollRect::normalizedPosition() const {
    Extents e;
    if (!Measure(e)) return Vector2::zero();
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = e.contentSize[axis] - e.viewSize[axis];
        position[axis] =
            hidden > 0.0f ? Mathf::Clamp01((e.viewMin[axis] - e.contentMin[axis]) / hidden) : 0.0f;
    }
    return position;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetAxis(0, position.x);
    SetAxis(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetAxis(0, value);
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetAxis(1, value);
}

void ScrollRect::SetAxis(int axis, float value) {
    // NaN is unequal to itself and is dropped here, before it enters the position arithmetic.
    if (value != value) return;
    Extents e;
    if (!Measure(e)) return;
    const float hidden = e.contentSize[axis] - e.viewSize[axis];
    if (hidden <= 0.0f) return;
    // The inverse of normalizedPosition: 0.25 with 200 hidden puts the content's minimum 50 below
    // the view's.
    const float wantedMin = e.viewMin[axis] - Mathf::Clamp01(value) * hidden;
    Vector2 offset;
    offset[axis] = wantedMin - e.contentMin[axis];
    MoveContent(offset);
}

void ScrollRect::MoveContent(Vector2 viewOffset) {
    RectTransform* c = content.get();
    if (!c || viewOffset == Vector2::zero()) return;
    // The offset is in view space but the anchored position is in the space of the content's
    // parent. With an unscaled view and a parent scaled by 2, an offset of 10 becomes 5.
    const Vector3 world = View()->TransformVector({viewOffset.x, viewOffset.y, 0.0f});
    const Vector3 local = c->parent() ? c->parent()->InverseTransformVector(world) : world;
    c->SetAnchoredPosition(c->anchoredPosition() + Vector2{local.x, local.y});
    Changed();
}

ScrollRect::Layout ScrollRect::Snapshot() const {
    Layout layout;
    if (RectTransform* c = content.get()) {
        layout.contentPosition = c->anchoredPosition();
        layout.contentSize = c->rect().size();
    }
    if (RectTransform* view = View()) layout.viewSize = view->rect().size();
    return layout;
}

void ScrollRect::Changed() {
    // Recorded before the event is raised, so LateUpdate does not report the same move a second
    // time.
    last_ = Snapshot();
    UpdateScrollbars();
    ui_detail::Raise(onValueChanged, normalizedPosition());
}

void ScrollRect::UpdateScrollbars() {
    Extents e;
    if (!Measure(e)) return;
    const Vector2 position = normalizedPosition();
    // SetValue on a bar can raise the event this object listens to. Without the flag, a bar with
    // three steps would round 0.4 to 0.5 and drag the content along with it.
    updatingScrollbars_ = true;
    Scrollbar* bars[2] = {horizontalScrollbar_.get(), verticalScrollbar_.get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        // A view of 100 over content of 400 gives a handle of 0.25. Content smaller than the view
        // gives more than 1, which SetSize clamps.
        const float size =
            e.contentSize[axis] > 0.0f ? e.viewSize[axis] / e.contentSize[axis] : 1.0f;
        bar->SetSize(size);
        bar->SetValue(position[axis]);
    }
    updatingScrollbars_ = false;
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* scrollbar) {
    // The old bar is unhooked first, so it no longer scrolls this content, and assigning the same
    // bar twice does not leave two listeners.
    if (Scrollbar* old = horizontalScrollbar_.get())
        old->onValueChanged.Remove(this, &ScrollRect::OnHorizontalScrollbar);
    horizontalScrollbar_ = scrollbar;
    if (scrollbar) scrollbar->onValueChanged.Add(this, &ScrollRect::OnHorizontalScrollbar);
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* scrollbar) {
    if (Scrollbar* old = verticalScrollbar_.get())
        old->onValueChanged.Remove(this, &ScrollRect::OnVerticalScrollbar);
    verticalScrollbar_ = scrollbar;
    if (scrollbar) scrollbar->onValueChanged.Add(this, &ScrollRect::OnVerticalScrollbar);
    UpdateScrollbars();
}

void ScrollRect::OnHorizontalScrollbar(float value) {
    if (!updatingScrollbars_) SetAxis(0, value);
}

void ScrollRect::OnVerticalScrollbar(float value) {
    if (!updatingScrollbars_) SetAxis(1, value);
}

void ScrollRect::Start() {
    // The starting layout is recorded without raising the event.
    last_ = Snapshot();
    UpdateScrollbars();
}

void ScrollRect::LateUpdate() {
    if (Snapshot() == last_) return;
    Changed();
}

Vector2 ScrollRect::PointerInView(Vector2 screenPosition) const {
    RectTransform* view = View();
    const Vector3 p =
        view->InverseTransformPoint({screenPosition.x, screenPosition.y, view->position().z});
    return {p.x, p.y};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    Extents e;
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !Measure(e)) return;
    dragging_ = true;
    dragStartPointer_ = PointerInView(eventData.position);
    // Drags are measured from this start and not summed frame by frame, so content held at its end
    // stays there until the pointer has come back over the extra distance.
    dragStartContentMin_ = e.contentMin;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    Extents e;
    if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() ||
        !Measure(e))
        return;
    const Vector2 moved = PointerInView(eventData.position) - dragStartPointer_;
    const bool axisOn[2] = {horizontal, vertical};
    Vector2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = e.contentSize[axis] - e.viewSize[axis];
        if (!axisOn[axis] || hidden <= 0.0f) continue;
        // With 200 hidden and the view starting at 0, the content's minimum may lie from -200 to
        // 0. Started at -50 and dragged by 80, it would reach 30 and is held at 0.
        const float wanted = Mathf::Clamp(dragStartContentMin_[axis] + moved[axis],
                                          e.viewMin[axis] - hidden, e.viewMin[axis]);
        offset[axis] = wanted - e.contentMin[axis];
    }
    MoveContent(offset);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) dragging_ = false;
}

}  // namespace engine
