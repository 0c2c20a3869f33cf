#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class Transform;
}

/// Moves a vehicle that drives into its trigger to `transportToHere`.
class MOTA_TransportOnTrigger : public MOTA_GenericComponent {
  public:
    engine::Ref<engine::Transform> transportToHere;
    bool resetVelocity = true;  ///< stop the vehicle on arrival
    bool resetRotation = true;  ///< take the target's rotation, else keep the vehicle's

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
