#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class Transform;
}

/// Sends a vehicle that drives into its trigger to `spawnPoint`, stopped.
class MOTA_Teleporter : public MOTA_GenericComponent {
  public:
    engine::Ref<engine::Transform> spawnPoint;

    void Awake() override;
    void OnTriggerEnter(engine::Collider* other) override;
};
