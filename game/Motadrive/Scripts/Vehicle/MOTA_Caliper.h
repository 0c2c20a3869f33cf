#pragma once
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class GameObject;
}
class MOTA_WheelCollider;

/// A brake caliper: sits on its wheel, follows the suspension and the steering and shows the
/// wheel's caster and camber, but never spins with it.
class MOTA_Caliper : public MOTA_GenericComponent {
  public:
    engine::Ref<MOTA_WheelCollider> wheelCollider;  ///< authored; required
    engine::Ref<engine::GameObject> newPivot;
    engine::Quaternion defLocalRotation = engine::Quaternion::identity();

    void Awake() override;
    void LateUpdate() override;
};
