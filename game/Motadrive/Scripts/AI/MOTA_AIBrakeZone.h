#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

/// A volume inside which an AI vehicle keeps below `targetSpeed`.
class MOTA_AIBrakeZone : public MOTA_GenericComponent {
  public:
    engine::Ref<engine::BoxCollider> trigger;  ///< its own box, taken when it wakes
    float targetSpeed = 50.0f;                 ///< km/h

    void Awake() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};
