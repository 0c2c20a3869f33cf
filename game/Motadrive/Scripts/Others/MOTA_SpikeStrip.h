#pragma once
#include "engine/core/Ref.h"

#include "Motadrive/Scripts/Base/MOTA_GenericComponent.h"

namespace engine {
class BoxCollider;
}

/// Deflates every tyre of a vehicle that rolls over the strip's box.
class MOTA_SpikeStrip : public MOTA_GenericComponent {
  public:
    engine::Ref<engine::BoxCollider> col;  ///< its own box, made a trigger when it wakes

    void Awake() override;
    void OnTriggerStay(engine::Collider* other) override;
};
