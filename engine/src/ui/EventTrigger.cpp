/*
 * Forwards UI events to listeners stored in entries by event type. Each handler hands its type to
 * Raise, which goes through the entries in order and calls those that match. Pointer events arrive
 * there as their base type, so one callback signature serves all.
 */
#include "engine/ui/EventTrigger.h"
#include "ui/RaiseEvent.h"

namespace engine {

// Appends an entry even when the type is already present; Raise then calls both. Listeners are
// added through the returned callback.
Event<BaseEventData&>& EventTrigger::Add(EventTriggerType type) {
    Entry& entry = triggers.emplace_back();
    entry.eventID = type;
    return entry.callback;
}

void EventTrigger::Raise(EventTriggerType type, BaseEventData& eventData) {
    // By index, re-checked after each listener: one may append entries or destroy the trigger.
    Ref<EventTrigger> self(this);
    // The handle is tested before the size is read, as the member is gone once a listener destroys
    // the trigger. Matching entries appended by a listener are raised in the same pass.
    for (size_t i = 0; self && i < triggers.size(); ++i)
        if (triggers[i].eventID == type) ui_detail::Raise(triggers[i].callback, eventData);
}

void EventTrigger::OnPointerEnter(PointerEventData& e) {
    Raise(EventTriggerType::PointerEnter, e);
}
void EventTrigger::OnPointerExit(PointerEventData& e) {
    Raise(EventTriggerType::PointerExit, e);
}
void EventTrigger::OnPointerDown(PointerEventData& e) {
    Raise(EventTriggerType::PointerDown, e);
}
void EventTrigger::OnPointerUp(PointerEventData& e) {
    Raise(EventTriggerType::PointerUp, e);
}
void EventTrigger::OnPointerClick(PointerEventData& e) {
    Raise(EventTriggerType::PointerClick, e);
}
void EventTrigger::OnDrag(PointerEventData& e) {
    Raise(EventTriggerType::Drag, e);
}
void EventTrigger::OnDrop(PointerEventData& e) {
    Raise(EventTriggerType::Drop, e);
}
void EventTrigger::OnSelect(BaseEventData& e) {
    Raise(EventTriggerType::Select, e);
}
void EventTrigger::OnDeselect(BaseEventData& e) {
    Raise(EventTriggerType::Deselect, e);
}
void EventTrigger::OnInitializePotentialDrag(PointerEventData& e) {
    Raise(EventTriggerType::InitializePotentialDrag, e);
}
void EventTrigger::OnBeginDrag(PointerEventData& e) {
    Raise(EventTriggerType::BeginDrag, e);
}
void EventTrigger::OnEndDrag(PointerEventData& e) {
    Raise(EventTriggerType::EndDrag, e);
}

}  // namespace engine
