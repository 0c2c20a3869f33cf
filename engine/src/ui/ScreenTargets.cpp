/*
 * Turns an object path or a bare name into a screen point where a press would land on that object.
 * Text with a slash is looked up as one path, while a bare name is tried on the Selectables that
 * carry it. A point counts only if the current event system's raycast meets the target first
 * there.
 */
#include "engine/ui/ScreenTargets.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

/// Where on a target's rect a press is tried, as fractions of its size from the bottom-left.
constexpr Vector2 kSpots[] = {{0.5f, 0.5f},         {1 / 6.0f, 0.5f},     {5 / 6.0f, 0.5f},
                              {0.5f, 1 / 6.0f},     {0.5f, 5 / 6.0f},     {1 / 6.0f, 1 / 6.0f},
                              {5 / 6.0f, 1 / 6.0f}, {1 / 6.0f, 5 / 6.0f}, {5 / 6.0f, 5 / 6.0f}};

std::optional<Vector2> Pressable(GameObject* object, const EventSystem& events,
                                 std::vector<RaycastResult>& hits) {
    auto* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    if (!rect || !object->activeInHierarchy()) return std::nullopt;
    // An object without a Selectable passes this test and is judged by the raycast alone.
    if (auto* selectable = object->GetComponent<Selectable>();
        selectable && (!selectable->isActiveAndEnabled() || !selectable->IsInteractable()))
        return std::nullopt;
    // The centre first; a target partly clipped or covered is pressed where it shows, as a
    // player would.
    const Rect area = rect->worldRect();
    // For a rect starting at x 100 and 60 wide, the first three tries are at x 130, 110 and 150,
    // halfway up.
    for (const Vector2 at : kSpots) {
        const Vector2 point(area.x + area.width * at.x, area.y + area.height * at.y);
        hits.clear();
        events.RaycastAll(point, hits);
        GameObject* front = hits.empty() ? nullptr : hits.front().gameObject.get();
        // A hit on a child, such as the label of a button, counts as hitting the target.
        if (front && front->transform()->IsChildOf(object->transform())) return point;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Vector2> LocateScreenTarget(std::string_view path) {
    const EventSystem* events = EventSystem::current();
    if (!events || path.empty()) return std::nullopt;
    std::vector<RaycastResult> hits;
    if (path.find('/') != std::string_view::npos)
        return Pressable(GameObject::Find(path), *events, hits);
    // Names may repeat, so a covered or disabled match does not end the search.
    for (Selectable* selectable : Object::FindObjectsOfType<Selectable>())
        if (selectable->gameObject()->name == path)
            if (auto at = Pressable(selectable->gameObject(), *events, hits)) return at;
    return std::nullopt;
}

}  // namespace engine
