#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class ParentConstraint;
}

/// Holds the parent constraint that ties its object to the body-tilt anchor.
class MOTA_ParentConst : public MOTA_GenericComponent {
  public:
    engine::Ref<engine::ParentConstraint> parentConstraint;

    /// The cached constraint, else the one on this object, else a new one.
    engine::ParentConstraint* ParentConstraint();
    /// Hands the children back to this object's parent (keeping their pose) and goes.
    void Restore();
};
