/*
 * Raises the click event for a left click, provided the button is enabled and interactable at that
 * moment.
 */
#include "engine/ui/Button.h"

#include "engine/ui/PointerEventData.h"
#include "ui/RaiseEvent.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    ui_detail::Raise(onClick);
}

}  // namespace engine
