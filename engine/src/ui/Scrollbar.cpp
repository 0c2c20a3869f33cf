#include "engine/ui/Scrollbar.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/RaiseEvent.h"

namespace engine {

namespace {
bool Horizontal(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::LeftToRight || d == Scrollbar::Direction::RightToLeft;
}
bool Reversed(Scrollbar::Direction d) {
    return d == Scrollbar::Direction::RightToLeft || d == Scrollbar::Direction::TopToBottom;
}
}  // namespace

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Scrollbar::ClampValue(float value) const {
    float clamped = Mathf::Clamp01(value);
    if (numberOfSteps_ > 1) {
        const float stops = static_cast<float>(numberOfSteps_ - 1);
        clamped = Mathf::Round(clamped * stops) / stops;
    }
    return clamped;
}

void Scrollbar::Set(float value, bool notify) {
    if (value != value) {
        Debug::LogError("Scrollbar " + gameObject()->name +
                        ": a value that is not a number was ignored");
        return;
    }
    const float clamped = ClampValue(value);
    if (clamped == value_) return;
    value_ = clamped;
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
    Set(value_, true);
    UpdateVisuals();
}

void Scrollbar::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    Selectable::OnPointerDown(eventData);
    grabOffset_ = 0.0f;
    RectTransform* handle = handleRect.get();
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (track && handle->ContainsWorldPoint(eventData.position)) {
        const int axis = Horizontal(direction_) ? 0 : 1;
        const Vector2 centre = handle->worldRect().center();
        const Vector3 pointer = track->InverseTransformPoint(
            {eventData.position.x, eventData.position.y, track->position().z});
        const Vector3 handleCentre =
            track->InverseTransformPoint({centre.x, centre.y, track->position().z});
        grabOffset_ = axis == 0 ? pointer.x - handleCentre.x : pointer.y - handleCentre.y;
    }
    FollowPointer(eventData);
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable())
        return;
    FollowPointer(eventData);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Scrollbar::FollowPointer(const PointerEventData& eventData) {
    RectTransform* handle = handleRect.get();
    auto* track = handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
    if (!track) track = rectTransform();
    const int axis = Horizontal(direction_) ? 0 : 1;
    const Vector3 local = track->InverseTransformPoint(
        {eventData.position.x, eventData.position.y, track->position().z});
    const Rect area = track->rect();
    const float length = axis == 0 ? area.width : area.height;
    const float travel = length * (1.0f - size_);
    if (travel <= 0.0f) return;
    const float start = (axis == 0 ? area.xMin() : area.yMin()) + length * size_ * 0.5f;
    const float along = (axis == 0 ? local.x : local.y) - grabOffset_ - start;
    const float t = Mathf::Clamp01(along / travel);
    SetValue(Reversed(direction_) ? 1.0f - t : t);
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int axis = Horizontal(direction_) ? 0 : 1;
    const float movement = value_ * (1.0f - size_);
    Vector2 lo = Vector2::zero();
    Vector2 hi = Vector2::one();
    if (Reversed(direction_)) {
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
