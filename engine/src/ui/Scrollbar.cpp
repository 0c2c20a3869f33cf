/*
 * Turns a value from 0 to 1 and a relative size into the handle's anchors within its parent, the
 * track, and turns pointer positions back into a value. Value changes pass through Set, which
 * limits and snaps the value, moves the handle and notifies listeners if asked. FollowPointer and
 * UpdateVisuals must agree on the geometry, or the handle would not stay under the pointer.
 */
#include "engine/ui/Scrollbar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/RectTransform.h"
#include "ui/RaiseEvent.h"
#include "ui/ValueControl.h"

namespace engine {

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Scrollbar::ClampValue(float value) const {
    float clamped = Mathf::Clamp01(value);
    // Five steps make four intervals, so 0.3 becomes 1.2 intervals, rounds to 1 and ends as 0.25.
    // With 0 or 1 steps the value stays continuous, which also avoids dividing by zero.
    if (numberOfSteps_ > 1) {
        const float stops = static_cast<float>(numberOfSteps_ - 1);
        clamped = Mathf::Round(clamped * stops) / stops;
    }
    return clamped;
}

void Scrollbar::Set(float value, bool notify) {
    if (!ui_detail::TakeValue(*this, "Scrollbar", value_, value,
                              [this](float v) { return ClampValue(v); }))
        return;
    UpdateVisuals();
    if (notify) ui_detail::Raise(onValueChanged, value_);
}

void Scrollbar::SetValue(float value) {
    Set(value, true);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Scrollbar::SetSize(float size) {
    if (size != size) return;
    size_ = Mathf::Clamp01(size);
    UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
    numberOfSteps_ = steps > 0 ? steps : 0;
    // Passes the current value through again so that it snaps to the new steps.
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!ui_detail::MovesValue(*this, eventData)) return;
    Selectable::OnPointerDown(eventData);
    grabOffset_ = 0.0f;
    RectTransform* handle = handleRect.get();
    RectTransform* track = ui_detail::ParentRect(handle);
    // A press on the handle remembers how far from its centre it was grabbed, so the handle does
    // not jump. A press on the bare track keeps 0, and the handle's centre goes to the pointer.
    if (track && handle->ContainsWorldPoint(eventData.position)) {
        const int axis = ui_detail::Axis(direction_);
        const Vector2 centre = handle->worldRect().center();
        const Vector3 pointer = ui_detail::InTrack(*track, eventData.position);
        const Vector3 handleCentre = ui_detail::InTrack(*track, centre);
        grabOffset_ = axis == 0 ? pointer.x - handleCentre.x : pointer.y - handleCentre.y;
    }
    FollowPointer(eventData);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!ui_detail::MovesValue(*this, eventData)) return;
    FollowPointer(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::FollowPointer(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.get();
    RectTransform* track = ui_detail::ParentRect(handle);
    if (!track) track = rectTransform();
    const int axis = ui_detail::Axis(direction_);
    const Vector3 local = ui_detail::InTrack(*track, eventData.position);
    const Rect area = track->rect();
    const float length = axis == 0 ? area.width : area.height;
    const float travel = length * (1.0f - size_);
    // A handle as long as the track has nowhere to go, and the division below would be by zero.
    if (travel <= 0.0f) return;
    // The handle's centre starts half a handle in from the end. On a track from 0 to 200 with size
    // 0.25, it starts at 25 and travels 150, so a pointer at 100 gives 0.5.
    const float start = (axis == 0 ? area.xMin() : area.yMin()) + length * size_ * 0.5f;
    const float along = (axis == 0 ? local.x : local.y) - grabOffset_ - start;
    const float t = Mathf::Clamp01(along / travel);
    SetValue(ui_detail::Reversed(direction_) ? 1.0f - t : t);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int axis = ui_detail::Axis(direction_);
    // At value 1 and size 0.25 the handle spans 0.75 to 1, or 0 to 0.25 when reversed. The other
    // axis keeps anchors 0 and 1.
    const float movement = value_ * (1.0f - size_);
    Vector2 lo = Vector2::zero();
    Vector2 hi = Vector2::one();
    if (ui_detail::Reversed(direction_)) {
        lo[axis] = 1.0f - movement - size_;
        hi[axis] = 1.0f - movement;
    } else {
        lo[axis] = movement;
        hi[axis] = movement + size_;
    }
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
}

}  // namespace engine
