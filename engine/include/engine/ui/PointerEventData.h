#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class EventSystem;
class Graphic;

/// What a raycast hit: the graphic's object and where it sorts.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Vector2 screenPosition;
    int sortingOrder = 0;
    int depth = 0;  ///< hierarchy order within its canvas; higher is in front

    bool isValid() const { return gameObject.get() != nullptr; }
};

/// Data of any UI event.
class BaseEventData {
  public:
    explicit BaseEventData(EventSystem* eventSystem) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem() const { return eventSystem_; }
    /// A handler marks the event as dealt with.
    void Use() { used_ = true; }
    bool used() const { return used_; }
    void Reset() { used_ = false; }

  private:
    EventSystem* eventSystem_;
    bool used_ = false;
};

enum class PointerButton { Left, Right, Middle };

/// One pointer (the mouse or a finger) as the event system tracks it between frames.
class PointerEventData : public BaseEventData {
  public:
    using BaseEventData::BaseEventData;

    int pointerId = -1;  ///< -1 the mouse, otherwise the finger id
    PointerButton button = PointerButton::Left;
    Vector2 position;       ///< screen px
    Vector2 delta;          ///< px moved since the previous frame
    Vector2 pressPosition;  ///< screen px where the press began

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;          ///< object under the pointer that got the enter
    Ref<GameObject> pointerPress;          ///< object that took the press (click target)
    Ref<GameObject> rawPointerPress;       ///< object under the pointer at the press
    Ref<GameObject> lastPress;             ///< previous press target, for click counting
    Ref<GameObject> pointerDrag;           ///< object that takes the drag
    std::vector<Ref<GameObject>> hovered;  ///< every object the pointer is inside

    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0.0f;  ///< unscaled s of the last press
    bool dragging = false;
    /// Drags begin only after the pointer moved the event system's threshold; a slider turns
    /// this off so it follows at once.
    bool useDragThreshold = true;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
};

}  // namespace engine
