#pragma once
#include <deque>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Select,
    Deselect,
    InitializePotentialDrag,
    BeginDrag,
    EndDrag,
};

/// Hands the UI events of its object to listeners, by event type. Pointer events carry a
/// PointerEventData (cast the BaseEventData). Entries may be added at any time, also from a
/// listener; remove them only outside an event.
class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IDragHandler,
                     public IDropHandler,
                     public ISelectHandler,
                     public IDeselectHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IEndDragHandler {
  public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        Event<BaseEventData&> callback;
    };
    /// A deque so entries stay in place while one of them runs and another is added.
    std::deque<Entry> triggers;

    /// Appends an entry for the type and returns its callback list.
    Event<BaseEventData&>& Add(EventTriggerType type);

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnDrop(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

  private:
    void Raise(EventTriggerType type, BaseEventData& eventData);
};

}  // namespace engine
