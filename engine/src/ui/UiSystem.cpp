/*
 * Keeps the registered canvases and event systems, fits the canvases to the screen before events
 * are processed, and flattens the visible canvases into one ordered list of graphics. The canvases
 * that sort on their own are ordered first, and Collect then walks each one's object tree, handing
 * opacity, raycast blocking and the clip area down. Registered objects are held through references
 * that can turn null, so they are tested before use.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace engine {

namespace {
// Rects that do not meet give an empty result, not a negative size: 0 to 10 and 20 to 30 give 20
// to 20.
Rect Intersect(const Rect& a, const Rect& b) {
    const float xMin = std::max(a.xMin(), b.xMin());
    const float yMin = std::max(a.yMin(), b.yMin());
    const float xMax = std::max(xMin, std::min(a.xMax(), b.xMax()));
    const float yMax = std::max(yMin, std::min(a.yMax(), b.yMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

/// A canvas that sorts on its own and shows: enabled, active, and not under a disabled one.
bool SortsOnItsOwn(const Canvas* canvas) {
    if (!canvas->isActiveAndEnabled()) return false;
    if (!canvas->overrideSorting() && !canvas->isRootCanvas()) return false;
    for (Transform* t = canvas->transform()->parent(); t; t = t->parent())
        if (auto* above = t->gameObject()->GetComponent<Canvas>(); above && !above->enabled())
            return false;
    return true;
}
}  // namespace

UiSystem::UiSystem(World& world) {
    // Created first, so it runs first in the Input phase and the event system reads the
    // pointers of this frame.
    world.System<InputSystem>();
}

void UiSystem::Input() {
    // Comes before Process so that the event system works with canvases already matched to the
    // current screen size.
    for (const CanvasEntry& entry : canvases_)
        if (Canvas* canvas = entry.canvas.get()) canvas->MatchScreen(screenSize_);
    if (EventSystem* eventSystem = currentEventSystem()) eventSystem->Process();
}

void UiSystem::SetScreenSize(Vector2 size) {
    // Keeps both sides at 1 or more, so a reported size of 0 never reaches the canvases.
    screenSize_ = {std::max(size.x, 1.0f), std::max(size.y, 1.0f)};
    for (const CanvasEntry& entry : canvases_)
        if (Canvas* canvas = entry.canvas.get()) canvas->MatchScreen(screenSize_);
}

void UiSystem::AddCanvas(Canvas* canvas) {
    for (const CanvasEntry& entry : canvases_)
        if (entry.canvas.get() == canvas) return;
    // Sequence numbers only go up, so a canvas removed and added again comes after the others of
    // equal sorting order.
    canvases_.push_back({canvas, nextSequence_++});
}

void UiSystem::RemoveCanvas(Canvas* canvas) {
    // Also sweeps out entries whose canvas is gone.
    std::erase_if(canvases_,
                  [&](const CanvasEntry& e) { return !e.canvas || e.canvas.get() == canvas; });
}

void UiSystem::AddEventSystem(EventSystem* eventSystem) {
    for (const Ref<EventSystem>& e : eventSystems_)
        if (e.get() == eventSystem) return;
    eventSystems_.emplace_back(eventSystem);
}

void UiSystem::RemoveEventSystem(EventSystem* eventSystem) {
    std::erase_if(eventSystems_,
                  [&](const Ref<EventSystem>& e) { return !e || e.get() == eventSystem; });
}

// The first active and enabled entry wins, so when it is switched off the next one takes over.
EventSystem* UiSystem::currentEventSystem() const {
    for (const Ref<EventSystem>& e : eventSystems_)
        if (EventSystem* eventSystem = e.get(); eventSystem && eventSystem->isActiveAndEnabled())
            return eventSystem;
    return nullptr;
}

void UiSystem::SetCurrentEventSystem(EventSystem* eventSystem) {
    // Removing first keeps the list free of duplicates when the entry goes to the front. A dead or
    // null argument ends with the removal.
    RemoveEventSystem(eventSystem);
    if (IsAlive(eventSystem))
        eventSystems_.insert(eventSystems_.begin(), Ref<EventSystem>(eventSystem));
}

void UiSystem::BuildDrawList(std::vector<UiDrawItem>& out) const {
    out.clear();
    // A member used as scratch space, so its storage is reused between calls; it is cleared again
    // at the end to hold no references.
    sorted_.clear();
    for (const CanvasEntry& entry : canvases_)
        if (Canvas* canvas = entry.canvas.get(); canvas && SortsOnItsOwn(canvas))
            sorted_.push_back(entry);
    std::sort(sorted_.begin(), sorted_.end(), [](const CanvasEntry& a, const CanvasEntry& b) {
        const int orderA = a.canvas->sortingOrder();
        const int orderB = b.canvas->sortingOrder();
        // std::sort does not keep the order of equal elements, so the sequence settles ties in
        // order of registration.
        return orderA != orderB ? orderA < orderB : a.sequence < b.sequence;
    });
    for (const CanvasEntry& entry : sorted_) {
        Canvas* canvas = entry.canvas.get();
        GameObject* object = canvas->gameObject();
        Transform* above = object->transform()->parent();
        WalkState state{1.0f, true, false, {}};
        // A canvas nested in another starts its own walk here, so the groups above it are never
        // passed on the way down and have to be asked directly. Clipping by masks above it does
        // not carry over.
        if (above) {
            state.alpha = CanvasGroup::AlphaAt(above->gameObject());
            state.blocks = CanvasGroup::AllowsRaycasts(above->gameObject());
        }
        Collect(object, canvas, state, out);
    }
    sorted_.clear();
}

// The state is passed by value, so what one child's groups and masks change does not reach its
// siblings.
void UiSystem::Collect(GameObject* object, Canvas* canvas, WalkState state,
                       std::vector<UiDrawItem>& out) const {
    if (!object->activeSelf()) return;
    const auto& components = object->components();
    // The first canvas on the object decides, as GetComponent<Canvas> would find it.
    for (const auto& c : components) {
        if (!(c->kinds() & kUiCanvas)) continue;
        auto* nested = static_cast<Canvas*>(c.get());
        // A nested canvas with its own sorting is walked from BuildDrawList, and going on here
        // would list its graphics twice. A disabled one hides everything below it.
        if (nested != canvas && (!nested->enabled() || nested->overrideSorting())) return;
        break;
    }
    // Groups and masks are read in a pass of their own, so they affect the object's graphics
    // whatever the order of its components.
    const Mask* mask = nullptr;
    for (const auto& c : components) {
        const std::uint32_t kinds = c->kinds();
        if (kinds & kUiCanvasGroup) {
            auto* group = static_cast<CanvasGroup*>(c.get());
            if (!group->enabled()) continue;
            // A group of 0.5 under a parent at 0.5 gives 0.25, or 0.5 if it ignores its parents.
            state.alpha = group->ignoreParentGroups ? group->alpha() : state.alpha * group->alpha();
            state.blocks = group->ignoreParentGroups ? group->blocksRaycasts
                                                     : state.blocks && group->blocksRaycasts;
        } else if (kinds & kUiMask) {
            if (auto* m = static_cast<Mask*>(c.get()); m->enabled()) mask = m;
        }
    }
    for (const auto& c : components) {
        if (!(c->kinds() & kUiGraphic)) continue;
        auto* graphic = static_cast<Graphic*>(c.get());
        if (!graphic->enabled()) continue;
        UiDrawItem item;
        item.graphic = graphic;
        item.canvas = canvas;
        item.alpha = state.alpha;
        item.blocksRaycasts = state.blocks;
        // A mask graphic that is not to be shown stays in the list with its raycast flag, marked
        // as not visible.
        item.visible = !mask || mask->showMaskGraphic;
        item.clipped = state.clipped;
        item.clip = state.clip;
        out.push_back(std::move(item));
    }
    // Applied after the object's own graphics are listed, so a mask clips its children and not
    // itself. Nested masks narrow the area: 0 to 100 with 50 to 150 leaves 50 to 100. A rotated
    // mask clips by the upright box around it.
    if (mask) {
        if (auto* rt = dynamic_cast<RectTransform*>(object->transform())) {
            const Rect area = rt->worldRect();
            state.clip = state.clipped ? Intersect(state.clip, area) : area;
            state.clipped = true;
        }
    }
    // Children follow their parent in the list, and each subtree is finished before the next
    // sibling begins.
    for (Transform* child : object->transform()->children())
        Collect(child->gameObject(), canvas, state, out);
}

}  // namespace engine
