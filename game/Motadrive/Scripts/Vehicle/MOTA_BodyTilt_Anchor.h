#pragma once
#include <vector>

#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class Transform;
}
class MOTA_Component;

/// The point the visible body turns about when it tilts; the body's parts follow it through
/// parent constraints that the set-up operations add.
class MOTA_BodyTilt_Anchor : public MOTA_GenericComponent {
  public:
    std::vector<engine::Ref<engine::Transform>> targetTransforms;
    std::vector<engine::Ref<MOTA_Component>> targetComponents;

    bool AddTarget(engine::Transform* target);
    bool RemoveTarget(engine::Transform* target);
    bool AddComponentTarget(MOTA_Component* target);
    bool RemoveComponentTarget(MOTA_Component* target);
    bool ClearTargets();
    /// Ties every listed target not tied yet; true when it tied at least one.
    bool CheckParentConsts();
};
