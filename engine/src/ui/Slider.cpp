/*
 * Keeps a value between two limits and shows it as the extent of a fill and the place of a handle
 * along one axis. Value changes pass through Set, which limits the value, redraws and notifies
 * listeners if asked. Pointer input becomes a fraction of the track and then a value, and
 * UpdateVisuals goes the opposite way. The fill and the handle are each optional.
 */
#include "engine/ui/Slider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/RaiseEvent.h"
#include "ui/ValueControl.h"

namespace engine {

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

float Slider::ClampValue(float value) const {
    // The minimum wins when the range is inverted.
    float clamped = value < minValue_ ? minValue_ : (value > maxValue_ ? maxValue_ : value);
    // Rounding works on the limited value: in a range of 0 to 10, 3.6 becomes 4 and 12.7 becomes
    // 10.
    if (wholeNumbers_) clamped = Mathf::Round(clamped);
    return clamped;
}

void Slider::Set(float value, bool notify) {
    if (!ui_detail::TakeValue(*this, "Slider", value_, value,
                              [this](float v) { return ClampValue(v); }))
        return;
    UpdateVisuals();
    if (notify) ui_detail::Raise(onValueChanged, value_);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::SetMinValue(float value) {
    if (value == minValue_) return;
    minValue_ = value;
    // Applies the new limit to the current value, with listeners told if that changes it.
    Set(value_, true);
    // The handle may have to move although the value did not: 5 in a range of 0 to 10 stands at
    // 0.5, but at 0.75 once the minimum is -10.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == maxValue_) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (value == wholeNumbers_) return;
    wholeNumbers_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal limits leave no range to divide by, so the slider stands at its start.
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    // In a range of -10 to 10, 0.75 becomes 5.
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!ui_detail::MovesValue(*this, eventData)) return;
    Selectable::OnPointerDown(eventData);
    FollowPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!ui_detail::MovesValue(*this, eventData)) return;
    FollowPointer(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets the handle follow the pointer from its first movement.
    eventData.useDragThreshold = false;
}

void Slider::FollowPointer(const PointerEventData& eventData) {
    // The pointer is measured along the handle's parent, failing that the fill's parent, and
    // failing that the slider's own rect.
    RectTransform* track = ui_detail::ParentRect(handleRect.get());
    if (!track) track = ui_detail::ParentRect(fillRect.get());
    if (!track) track = rectTransform();
    const int axis = ui_detail::Axis(direction_);
    const Vector3 local = ui_detail::InTrack(*track, eventData.position);
    const Rect area = track->rect();
    const float length = axis == 0 ? area.width : area.height;
    if (length <= 0.0f) return;
    // The handle's length plays no part here, unlike in Scrollbar. On a track from -100 to 100, a
    // pointer at 50 gives 0.75, or 0.25 when reversed.
    const float along = axis == 0 ? local.x - area.xMin() : local.y - area.yMin();
    const float t = Mathf::Clamp01(along / length);
    SetNormalizedValue(ui_detail::Reversed(direction_) ? 1.0f - t : t);
}

void Slider::UpdateVisuals() {
    const int axis = ui_detail::Axis(direction_);
    const bool reversed = ui_detail::Reversed(direction_);
    const float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = Vector2::zero();
        Vector2 hi = Vector2::one();
        auto* image = fill->gameObject()->GetComponent<Image>();
        // A Filled image shows the fraction itself, so its anchors keep spanning the whole track.
        // Other fills are resized through their anchors: 0.3 covers 0 to 0.3, or 0.7 to 1 when
        // reversed.
        if (image && image->type == Image::Type::Filled)
            image->SetFillAmount(t);
        else if (reversed)
            lo[axis] = 1.0f - t;
        else
            hi[axis] = t;
        fill->SetAnchorMin(lo);
        fill->SetAnchorMax(hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = Vector2::zero();
        Vector2 hi = Vector2::one();
        // Both anchors meet at one point on this axis, so the handle's length there is its size
        // delta alone.
        lo[axis] = hi[axis] = reversed ? 1.0f - t : t;
        handle->SetAnchorMin(lo);
        handle->SetAnchorMax(hi);
    }
}

}  // namespace engine
