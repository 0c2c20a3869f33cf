#pragma once
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerSource.h"
#include "engine/ui/UiSystem.h"

namespace engine {

/// Routes pointers to the UI and keeps the selected object. One per world is current (the
/// first one enabled); the UiSystem runs it once a frame in the Input phase, before any
/// Update, so handlers see this frame's pointers.
///
/// Per pointer and frame: the top-most raycast target under it is found (front to back
/// across canvases by sorting order, then hierarchy order; canvas groups that block no
/// raycasts let it through; masks clip it). Enter and exit go to every object between the
/// old and the new hovered object and their common parent. A press selects nothing itself:
/// it deselects the selection when the pressed object is another one, then sends pointer
/// down up the hierarchy (a Selectable there selects itself), remembers the click target
/// and the drag target. Moving past the drag threshold begins a drag; the press then gets
/// its pointer up at once and no click. The release sends pointer up, then click when
/// released over the pressed object, else drop; then end drag.
class EventSystem : public Behaviour {
  public:
    /// The current event system of the current world, or null.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    /// Sends deselect to the old selection and select to the new one. A selection made
    /// while another is under way is refused with an error line.
    void SetSelectedGameObject(GameObject* selected);
    void SetSelectedGameObject(GameObject* selected, BaseEventData& eventData);
    bool alreadySelecting() const { return selecting_; }
    /// Selected when the event system starts.
    Ref<GameObject> firstSelectedGameObject;

    /// px a pointer must travel before a drag begins.
    int pixelDragThreshold = 10;

    /// Every raycast target under the screen point, front-most first.
    void RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out) const;
    /// True while the pointer is over a raycast target (-1 the mouse).
    bool IsPointerOverGameObject(int pointerId = -1) const;
    /// The tracked state of a pointer, or null when it is not on screen.
    const PointerEventData* pointerData(int pointerId) const;

    /// Where pointers come from; the world's classic input (mouse and fingers) until set.
    void SetPointerSource(std::shared_ptr<PointerSource> source);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// One frame of pointer routing; the UiSystem calls it.
    void Process();

  private:
    struct Tracked {
        /// Shared so a pointer's state outlives a handler that destroys the event system.
        std::shared_ptr<PointerEventData> data;
        bool seen = false;
        bool leavesOnRelease = false;
    };
    size_t Track(int pointerId, Vector2 position);
    void ProcessPointer(const PointerSample& sample, PointerEventData& data,
                        const Ref<EventSystem>& self);
    void Press(PointerEventData& data, GameObject* over);
    void Release(PointerEventData& data, GameObject* over, bool leaves);
    void Drag(PointerEventData& data);
    void HoverChange(PointerEventData& data, GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data);

    UiSystem* ui_ = nullptr;
    std::shared_ptr<PointerSource> source_;
    Ref<GameObject> selected_;
    bool selecting_ = false;
    std::vector<Tracked> pointers_;
    std::vector<PointerSample> samples_;
    bool processing_ = false;
    mutable std::vector<RaycastResult> hits_;
    mutable std::vector<UiDrawItem> drawList_;
};

}  // namespace engine
