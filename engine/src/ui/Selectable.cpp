/*
 * Collects hover, press and selection flags from events, reduces them to one state and shows that
 * state on the target graphic as a tint or a swapped sprite. The event handlers change a flag and
 * call Refresh, which works out the whole look again, so no handler needs to know what was shown
 * before. Whether the control is interactable depends both on its own flag and on the CanvasGroup
 * check for its object.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Selectable::Awake() {
    RectTransform::Ensure(gameObject());
    // A graphic that is already assigned is kept; the object's own one only fills the gap.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    Refresh();
}

void Selectable::OnDisable() {
    // Cleared so that a hover or press from before the control was disabled does not show when it
    // is enabled again.
    pointerInside_ = false;
    pointerDown_ = false;
    hasSelection_ = false;
    // The look is undone directly, because Refresh would apply the colour or sprite of a state
    // instead of plain white and no override.
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint)
        g->SetTint(Color::white());
    if (Image* img = image(); img && transition == Transition::SpriteSwap)
        img->overrideSprite.reset();
}

RectTransform* Selectable::rectTransform() {
    return RectTransform::Ensure(gameObject());
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic.get());
}

void Selectable::SetInteractable(bool value) {
    if (interactable_ == value) return;
    interactable_ = value;
    if (!value) {
        EventSystem* eventSystem = EventSystem::current();
        // Gives up the selection only if this object holds it, so turning off one control does not
        // deselect another.
        if (eventSystem && eventSystem->currentSelectedGameObject() == gameObject())
            eventSystem->SetSelectedGameObject(nullptr);
    }
    Refresh();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(gameObject());
}

// The order of the tests is the priority: a control that is both selected and hovered shows as
// Selected, and one that is not interactable shows as Disabled whatever its flags say.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const {
    return isActiveAndEnabled() && IsInteractable() && pointerDown_;
}

// Follows the same priority, so a hovered control that is also pressed or selected is not
// highlighted.
bool Selectable::IsHighlighted() const {
    return isActiveAndEnabled() && IsInteractable() && pointerInside_ && !pointerDown_ &&
           !hasSelection_;
}

void Selectable::Select() {
    EventSystem* eventSystem = EventSystem::current();
    // A call made while the event system is already changing the selection is dropped, not nested.
    if (!eventSystem || eventSystem->alreadySelecting()) return;
    eventSystem->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable() && eventData.eventSystem())
        eventData.eventSystem()->SetSelectedGameObject(gameObject(), eventData);
    // Set even when the control is not interactable; the state is still Disabled then, since that
    // test comes first. It follows the selection call, so the last Refresh shows Pressed, not
    // Selected.
    pointerDown_ = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    // The press flag stays, so a control held down while the pointer slides off it still shows as
    // Pressed until the button is released.
    pointerInside_ = false;
    Refresh();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    Refresh();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    Refresh();
}

void Selectable::Refresh() {
    if (!isActiveAndEnabled()) return;
    const SelectionState state = currentSelectionState();
    if (transition == Transition::ColorTint) {
        Graphic* g = targetGraphic.get();
        if (!g) return;
        Color tint = colors.normalColor;
        switch (state) {
            case SelectionState::Normal:
                break;
            case SelectionState::Highlighted:
                tint = colors.highlightedColor;
                break;
            case SelectionState::Pressed:
                tint = colors.pressedColor;
                break;
            case SelectionState::Selected:
                tint = colors.selectedColor;
                break;
            case SelectionState::Disabled:
                tint = colors.disabledColor;
                break;
        }
        g->SetTint(tint * colors.colorMultiplier);
    } else if (transition == Transition::SpriteSwap) {
        Image* img = image();
        if (!img) return;
        // Stays null for Normal and for a state with no sprite assigned, which clears an override
        // left by an earlier state.
        std::shared_ptr<Sprite> shown;
        switch (state) {
            case SelectionState::Normal:
                break;
            case SelectionState::Highlighted:
                shown = spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                shown = spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                shown = spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                shown = spriteState.disabledSprite;
                break;
        }
        img->overrideSprite = std::move(shown);
    }
}

}  // namespace engine
