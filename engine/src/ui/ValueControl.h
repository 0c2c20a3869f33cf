#pragma once
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui_detail {

// What Slider and Scrollbar share: a clamped float moved by a pointer along a track.

/// 0 for a horizontal control, 1 for a vertical one; both controls name the same four
/// directions.
template <class Direction>
int Axis(Direction d) {
    return d == Direction::LeftToRight || d == Direction::RightToLeft ? 0 : 1;
}
template <class Direction>
bool Reversed(Direction d) {
    return d == Direction::RightToLeft || d == Direction::TopToBottom;
}

/// Only the left button moves the value, and only on an enabled, interactable control.
inline bool MovesValue(const Selectable& control, const PointerEventData& eventData) {
    return eventData.button == PointerButton::Left && control.isActiveAndEnabled() &&
           control.IsInteractable();
}

/// The track a handle or fill moves along is its parent; null when there is none.
inline RectTransform* ParentRect(RectTransform* rt) {
    return rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
}

/// A screen point in the track's own space (px).
inline Vector3 InTrack(const RectTransform& track, Vector2 point) {
    return track.InverseTransformPoint({point.x, point.y, track.position().z});
}

/// Stores clamp(value) and answers whether the stored value changed. A value that is not a
/// number is refused with an error line and changes nothing.
template <class Clamp>
bool TakeValue(const Selectable& control, const char* kind, float& stored, float value,
               Clamp clamp) {
    if (value != value) {
        Debug::LogError(std::string(kind) + " " + control.gameObject()->name +
                        ": a value that is not a number was ignored");
        return false;
    }
    const float clamped = clamp(value);
    if (clamped == stored) return false;
    stored = clamped;
    return true;
}

}  // namespace engine::ui_detail
