/*
 * Turns pointer samples into enter, exit, press, click, drag and drop events on UI objects, and
 * keeps the current selection. Process gives each pointer id a lasting data record, finds the
 * topmost hit for each sample, then handles press, release, hover and drag in that order. Press
 * stores the targets that Release and Drag use later, and HoverChange maintains the chain of
 * entered objects. Handlers may destroy objects or the event system itself, so targets are held as
 * handles and the system's own handle is tested before its members are used again.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputPointerSource.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
constexpr float kDoubleClickTime = 0.3f;  ///< s between presses that count as one multi-click

// Finds the nearest shared ancestor, which may be one of the two objects themselves. Objects in
// separate hierarchies give null.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = a->transform(); ta; ta = ta->parent())
        for (Transform* tb = b->transform(); tb; tb = tb->parent())
            if (ta == tb) return ta->gameObject();
    return nullptr;
}

/// `start` and its parents up to (not including) `stop`, as handles: handlers may destroy
/// objects of the chain while it is walked.
std::vector<Ref<GameObject>> ChainUpTo(GameObject* start, GameObject* stop) {
    std::vector<Ref<GameObject>> chain;
    if (!start) return chain;
    // A null stop is never met, so the chain then runs up to the root.
    for (Transform* t = start->transform(); t && t->gameObject() != stop; t = t->parent())
        chain.emplace_back(t->gameObject());
    return chain;
}
}  // namespace

EventSystem* EventSystem::current() {
    World* world = World::Current();
    if (!world) return nullptr;
    UiSystem* ui = world->FindSystem<UiSystem>();
    return ui ? ui->currentEventSystem() : nullptr;
}

void EventSystem::Awake() {
    if (World* world = World::Current()) ui_ = &world->System<UiSystem>();
    // A source set before Awake is kept; the input-based one only fills the gap.
    if (!source_) source_ = std::make_shared<InputPointerSource>();
}

void EventSystem::OnEnable() {
    if (ui_) ui_->AddEventSystem(this);
}

void EventSystem::Start() {
    if (GameObject* first = firstSelectedGameObject.get()) SetSelectedGameObject(first);
}

void EventSystem::OnDisable() {
    // Pointers leave what they hovered; the selection is dropped, as a fresh event system
    // would start.
    for (Tracked& t : pointers_) {
        HoverChange(*t.data, nullptr);
        // The press and drag are dropped here without pointer up or end drag events, unlike a
        // pointer that vanishes during Process.
        t.data->pointerPress.reset();
        t.data->pointerDrag.reset();
        t.data->dragging = false;
    }
    // When a handler disables the system during Process, the loops there still index this vector,
    // so Process clears it at its end.
    if (!processing_) pointers_.clear();
    // Disabled by a select or deselect handler: the change under way is left to finish.
    if (!selecting_) SetSelectedGameObject(nullptr);
    if (ui_) ui_->RemoveEventSystem(this);
}

void EventSystem::SetPointerSource(std::shared_ptr<PointerSource> source) {
    source_ = std::move(source);
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, data);
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData& eventData) {
    // A select or deselect handler that changes the selection again is refused, so changes cannot
    // nest.
    if (selecting_) {
        Debug::LogError("Attempting to select " + (selected ? selected->ToString() : "nothing") +
                        " while already selecting an object.");
        return;
    }
    GameObject* old = selected_.get();
    if (selected == old) return;
    Ref<EventSystem> self(this);
    // The deselect handler may destroy the object about to be selected; the handle then turns
    // empty and nothing is selected.
    Ref<GameObject> next(selected);
    selecting_ = true;
    ExecuteEvents::Execute<IDeselectHandler>(old, eventData, &IDeselectHandler::OnDeselect);
    if (!self) return;  // a handler destroyed the event system
    // Stored between the two events: OnDeselect still sees the old selection and OnSelect already
    // sees the new one.
    selected_ = next;
    ExecuteEvents::Execute<ISelectHandler>(next.get(), eventData, &ISelectHandler::OnSelect);
    if (self) selecting_ = false;
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& out) const {
    out.clear();
    if (!ui_) return;
    ui_->BuildDrawList(drawList_);
    // Read from the end, so the graphic latest in the draw list becomes the first hit, which is
    // the one ProcessPointer uses.
    for (size_t i = drawList_.size(); i-- > 0;) {
        const UiDrawItem& item = drawList_[i];
        Graphic* graphic = item.graphic.get();
        Canvas* canvas = item.canvas.get();
        if (!graphic || !canvas || !graphic->raycastTarget() || !item.blocksRaycasts) continue;
        if (canvas->rootCanvas()->renderMode() != RenderMode::ScreenSpaceOverlay) continue;
        if (item.clipped &&
            !(screenPosition.x >= item.clip.xMin() && screenPosition.x <= item.clip.xMax() &&
              screenPosition.y >= item.clip.yMin() && screenPosition.y <= item.clip.yMax()))
            continue;
        // Screen pixels can serve as world points because Canvas::MatchScreen lays out root
        // overlay canvases with one world unit per pixel.
        if (!graphic->rectTransform()->ContainsWorldPoint(screenPosition)) continue;
        RaycastResult hit;
        hit.gameObject = graphic->gameObject();
        hit.graphic = graphic;
        hit.screenPosition = screenPosition;
        hit.sortingOrder = canvas->sortingOrder();
        hit.depth = static_cast<int>(i);
        out.push_back(std::move(hit));
    }
    drawList_.clear();
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    const PointerEventData* data = pointerData(pointerId);
    return data && data->pointerEnter.get() != nullptr;
}

const PointerEventData* EventSystem::pointerData(int pointerId) const {
    for (const Tracked& t : pointers_)
        if (t.data->pointerId == pointerId) return t.data.get();
    return nullptr;
}

// Returns an index rather than a reference, since adding a pointer may move the stored entries. A
// new pointer starts at the sample's position, so its first delta is zero.
size_t EventSystem::Track(int pointerId, Vector2 position) {
    for (size_t i = 0; i < pointers_.size(); ++i)
        if (pointers_[i].data->pointerId == pointerId) return i;
    Tracked t;
    t.data = std::make_shared<PointerEventData>(this);
    t.data->pointerId = pointerId;
    t.data->position = position;
    t.data->pressPosition = position;
    pointers_.push_back(std::move(t));
    return pointers_.size() - 1;
}

void EventSystem::Process() {
    // The flag also stops a handler from starting a second pass inside this one.
    if (!source_ || processing_) return;
    samples_.clear();
    source_->Collect(samples_);
    Ref<EventSystem> self(this);
    processing_ = true;
    // The marks are rebuilt from this pass's samples; whatever stays unmarked is let go below.
    for (Tracked& t : pointers_) t.seen = false;
    // Copies of the sample and the state handle: a handler may destroy the event system.
    for (size_t i = 0; i < samples_.size(); ++i) {
        const PointerSample sample = samples_[i];
        const size_t index = Track(sample.pointerId, sample.position);
        pointers_[index].seen = true;
        pointers_[index].leavesOnRelease = sample.leavesOnRelease;
        const std::shared_ptr<PointerEventData> data = pointers_[index].data;
        ProcessPointer(sample, *data, self);
        if (!self) return;
        // A lifted finger is unmarked again so that it is removed at the end, while the mouse
        // keeps its record between frames and with it the last press needed for multi-clicks.
        if (sample.released && sample.leavesOnRelease) pointers_[index].seen = false;
    }
    // Pointers gone without a release (a lost finger) let go of what they held.
    for (size_t i = 0; i < pointers_.size(); ++i) {
        if (pointers_[i].seen) continue;
        const std::shared_ptr<PointerEventData> data = pointers_[i].data;
        // Releasing over no object still sends pointer up and, during a drag, end drag to whatever
        // was held.
        if (data->pointerPress || data->pointerDrag)
            Release(*data, nullptr, true);
        else
            HoverChange(*data, nullptr);
        if (!self) return;
    }
    processing_ = false;
    // A handler disabled the system during the pass, and OnDisable left the pointers for this
    // point.
    if (!isActiveAndEnabled()) {
        pointers_.clear();
        return;
    }
    std::erase_if(pointers_, [](const Tracked& t) { return !t.seen; });
}

void EventSystem::ProcessPointer(const PointerSample& sample, PointerEventData& data,
                                 const Ref<EventSystem>& self) {
    data.Reset();
    data.delta = sample.position - data.position;
    data.position = sample.position;
    RaycastAll(data.position, hits_);
    data.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    hits_.clear();
    Ref<GameObject> over = data.pointerCurrentRaycast.gameObject;

    if (sample.pressed) {
        // Hover moves first so that the target receives enter before down, even when a touch
        // appears and presses in the same sample.
        HoverChange(data, over.get());
        if (!self) return;
        Press(data, over.get());
        if (!self) return;
    }
    if (sample.released) {
        Release(data, over.get(), sample.leavesOnRelease);
        // Release already ended the hover of a leaving pointer; going on would enter the object
        // again.
        if (!self || sample.leavesOnRelease) return;
    }
    HoverChange(data, over.get());
    if (self) Drag(data);
}

// Pressing inside the selected object keeps the selection, and pressing anywhere else clears it.
// Selecting the pressed object is left to its own handlers.
void EventSystem::DeselectIfSelectionChanged(GameObject* pressed, BaseEventData& data) {
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(pressed);
    if (selectable != selected_.get()) SetSelectedGameObject(nullptr, data);
}

void EventSystem::Press(PointerEventData& data, GameObject* over) {
    data.eligibleForClick = true;
    data.delta = Vector2::zero();
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    Ref<GameObject> overRef(over);

    DeselectIfSelectionChanged(overRef.get(), data);
    Ref<GameObject> pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        overRef.get(), data, &IPointerDownHandler::OnPointerDown);
    // With no handler for pointer down, the nearest click handler counts as pressed, so objects
    // that only handle clicks still get them.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(overRef.get());

    const float now = Time::unscaledTime();
    // Each press is compared with the one before it: presses on one object at 0.0, 0.2 and 0.4
    // seconds count 1, 2, 3, while a gap of 0.5 seconds starts again at 1.
    if (pressed && pressed == data.lastPress && now - data.clickTime < kDoubleClickTime)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;

    data.pointerPress = pressed;
    data.rawPointerPress = overRef.get();
    // Looked up apart from the pressed object, so a drag can belong to a parent, such as a
    // scrolling area around a button.
    data.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(overRef.get());
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        data.pointerDrag.get(), data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Release(PointerEventData& data, GameObject* over, bool leaves) {
    Ref<GameObject> overRef(over);
    Ref<GameObject> pressed = data.pointerPress;
    ExecuteEvents::Execute<IPointerUpHandler>(pressed.get(), data, &IPointerUpHandler::OnPointerUp);

    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(overRef.get());
    // A click needs the release to land on the same click handler as the press, with eligibility
    // not withdrawn by Drag.
    if (pressed && pressed.get() == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(pressed.get(), data,
                                                     &IPointerClickHandler::OnPointerClick);
    } else if (data.pointerDrag && data.dragging) {
        // Sent before end drag, so the drop target reacts while the drag is still marked as under
        // way.
        ExecuteEvents::ExecuteHierarchy<IDropHandler>(overRef.get(), data, &IDropHandler::OnDrop);
    }
    data.eligibleForClick = false;
    // Kept beyond the release so that the next press can tell whether it hits the same object.
    if (pressed) data.lastPress = pressed;
    data.pointerPress.reset();
    data.rawPointerPress.reset();

    if (data.pointerDrag && data.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data.pointerDrag.get(), data,
                                                &IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag.reset();
    if (leaves) HoverChange(data, nullptr);
}

void EventSystem::Drag(PointerEventData& data) {
    if (!data.pointerDrag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold);
        // Squares avoid a root: with a threshold of 10, a move of (6, 8) gives 100 against 100 and
        // starts the drag.
        const bool far =
            (data.pressPosition - data.position).sqrMagnitude() >= threshold * threshold;
        // Press sets this flag before OnInitializePotentialDrag, so that handler can turn it off
        // and drag from the first movement.
        if (data.useDragThreshold && !far) return;
        ExecuteEvents::Execute<IBeginDragHandler>(data.pointerDrag.get(), data,
                                                  &IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
    }
    // When another object takes over the drag, the pressed one gets its pointer up early and loses
    // the click. An object that handles both stays pressed and can still be clicked on release.
    if (data.pointerPress.get() != data.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data.pointerPress.get(), data,
                                                  &IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress.reset();
        data.rawPointerPress.reset();
    }
    ExecuteEvents::Execute<IDragHandler>(data.pointerDrag.get(), data, &IDragHandler::OnDrag);
}

// Sends exit and enter only for the part of the hierarchy that changes. Moving from one child of a
// panel to another leaves the panel entered, and moving onto a child of the entered object exits
// nothing.
void EventSystem::HoverChange(PointerEventData& data, GameObject* newEnter) {
    Ref<GameObject> target(newEnter);
    if (!target || !data.pointerEnter) {
        // Reached on leaving everything, or when the entered object is gone and its remaining
        // ancestors still need an exit. The list is moved out first because exit handlers may
        // change it.
        std::vector<Ref<GameObject>> left = std::move(data.hovered);
        data.hovered.clear();
        for (const Ref<GameObject>& o : left)
            ExecuteEvents::Execute<IPointerExitHandler>(o.get(), data,
                                                        &IPointerExitHandler::OnPointerExit);
        if (!target) {
            data.pointerEnter.reset();
            return;
        }
    }
    if (data.pointerEnter.get() == target.get()) return;

    GameObject* common = CommonRoot(data.pointerEnter.get(), target.get());
    for (const Ref<GameObject>& o : ChainUpTo(data.pointerEnter.get(), common)) {
        ExecuteEvents::Execute<IPointerExitHandler>(o.get(), data,
                                                    &IPointerExitHandler::OnPointerExit);
        std::erase(data.hovered, o);
    }
    data.pointerEnter = target;
    for (const Ref<GameObject>& o : ChainUpTo(target.get(), common)) {
        // An earlier enter handler may have destroyed this object.
        if (!o) continue;
        ExecuteEvents::Execute<IPointerEnterHandler>(o.get(), data,
                                                     &IPointerEnterHandler::OnPointerEnter);
        data.hovered.push_back(o);
    }
}

}  // namespace engine
