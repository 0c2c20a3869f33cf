/*
 * Holds an on or off state that a left click flips, shown by making its graphic opaque or fully
 * transparent.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "ui/RaiseEvent.h"

namespace engine {

void Toggle::OnEnable() {
    Selectable::OnEnable();
    // Apply skips an unchanged state, so the starting look is set here.
    if (Graphic* g = graphic.get()) g->SetTint({1.0f, 1.0f, 1.0f, isOn_ ? 1.0f : 0.0f});
}

void Toggle::SetIsOn(bool on) {
    Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool notify) {
    // A listener that writes the same state back does not cause another event.
    if (isOn_ == on) return;
    isOn_ = on;
    if (Graphic* g = graphic.get()) g->SetTint({1.0f, 1.0f, 1.0f, on ? 1.0f : 0.0f});
    if (notify) ui_detail::Raise(onValueChanged, on);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

}  // namespace engine
