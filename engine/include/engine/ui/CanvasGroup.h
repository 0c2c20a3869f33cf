#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/UiKinds.h"

namespace engine {

class GameObject;

/// Fades, locks or lets pointers through a whole subtree of the UI. A disabled group has no
/// effect. Groups multiply down the hierarchy until one ignores its parents.
class CanvasGroup : public Behaviour {
  public:
    static constexpr std::uint32_t componentKinds = kUiCanvasGroup;

    float alpha() const { return alpha_; }
    void SetAlpha(float alpha);  ///< clamped to 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    /// What the groups at and above `object` allow.
    static bool AllowsInteraction(const GameObject* object);
    static bool AllowsRaycasts(const GameObject* object);
    static float AlphaAt(const GameObject* object);

  private:
    float alpha_ = 1.0f;
};

}  // namespace engine
