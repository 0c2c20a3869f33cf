/*
 * Combines the enabled canvas groups on an object and its ancestors into one answer for
 * interaction, raycasts or alpha. The three queries share one upward walk and differ in what they
 * do with each group.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"

namespace engine {

namespace {
/// Visits the enabled groups from `object` up, until one ignores its parents or `visit`
/// returns false.
template <class Visit>
void ForEachGroupUp(const GameObject* object, Visit&& visit) {
    if (!IsAlive(object)) return;
    for (Transform* t = object->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            if (!(c->kinds() & kUiCanvasGroup)) continue;
            auto* group = static_cast<CanvasGroup*>(c.get());
            if (!group->enabled()) continue;
            // The group that ignores its parents is itself still visited; only those after it are
            // cut off.
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    // Only NaN differs from itself, so it ends up as 0.
    alpha_ = alpha == alpha ? Mathf::Clamp01(alpha) : 0.0f;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object) {
    bool allowed = true;
    // The assignment is also the result, so the first refusing group ends the walk.
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject* object) {
    bool allowed = true;
    ForEachGroupUp(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

float CanvasGroup::AlphaAt(const GameObject* object) {
    float alpha = 1.0f;
    ForEachGroupUp(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
